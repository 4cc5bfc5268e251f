#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 307: asks the unit's motion for its standing value 1 while it holds (0 at the end). No condition
// id of the factory leads here.
class ConditionBehaviour307 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 307;
    ConditionBehaviour307() { SetConditionId(kConditionId); }
    void OnStart() override {
        if (GetUnit() != nullptr)
            GetUnit()->TrySetMotionValue(1);
    }
    void OnEnd() override {
        if (GetUnit() != nullptr)
            GetUnit()->TrySetMotionValue(0);
    }
};

}  // namespace game
