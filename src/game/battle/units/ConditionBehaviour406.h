#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 406: shows the condition's effect while it holds.
class ConditionBehaviour406 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 406;
    void OnStart() override {
        SetConditionId(kConditionId);
        PlayConditionEffect(GetConditionId());
    }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
