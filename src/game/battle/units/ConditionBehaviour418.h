#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 418: shows the condition's effect while it holds; asks the unit's motion for its standing value 1
// while it holds (0 at the end).
class ConditionBehaviour418 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 418;
    void OnStart() override {
        SetConditionId(kConditionId);
        PlayConditionEffect(GetConditionId());
        if (GetUnit() != nullptr)
            GetUnit()->TrySetMotionValue(1);
    }
    void OnEnd() override {
        if (GetUnit() != nullptr)
            GetUnit()->TrySetMotionValue(0);
        StopConditionEffect();
    }
};

}  // namespace game
