#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 13, an effect display under its own id (set as it is made): a party unit shows the condition's
// effect while it holds.
class ConditionBehaviour13 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 13;
    ConditionBehaviour13() { SetConditionId(kConditionId); }
    void OnStart() override { PlayConditionEffect(kConditionId); }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
