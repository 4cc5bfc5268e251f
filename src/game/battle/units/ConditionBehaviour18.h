#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 18: shows the condition's effect while it holds.
class ConditionBehaviour18 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 18;
    void OnStart() override { PlayConditionEffect(GetConditionId()); }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
