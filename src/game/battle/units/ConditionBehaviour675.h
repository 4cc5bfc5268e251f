#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 675 holds its unit in motion 4: the standing motion locked, the unit busy and its actions
// cancelled. Its end unlocks it, stops the condition's effect, starts its gauge again from empty and plays
// motion 7.
class ConditionBehaviour675 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 675;
    static constexpr std::int32_t kHeldMotion = 4;
    static constexpr std::int32_t kReleaseMotion = 7;

    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
