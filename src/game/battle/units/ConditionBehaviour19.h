#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 19: shows the condition's effect while it holds.
class ConditionBehaviour19 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 19;
    void OnStart() override {
        SetConditionId(kConditionId);
        PlayConditionEffect(GetConditionId());
    }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
