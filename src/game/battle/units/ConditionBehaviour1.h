#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 1: the unit's condition switch is on while the condition holds.
class ConditionBehaviour1 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 1;
    ConditionBehaviour1() { SetConditionId(kConditionId); }
    void OnStart() override {
        if (GetUnit() != nullptr)
            GetUnit()->SetConditionSwitch(true);
    }
    void OnEnd() override {
        if (GetUnit() != nullptr)
            GetUnit()->SetConditionSwitch(false);
    }
};

}  // namespace game
