#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 444: only marks the unit: the rules that test for its id give it its meaning.
class ConditionBehaviour444 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 444;
    void OnStart() override { SetConditionId(kConditionId); }
};

}  // namespace game
