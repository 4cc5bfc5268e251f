#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 667: only marks the unit: the rules that test for its id give it its meaning.
class ConditionBehaviour667 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 667;
    void OnStart() override { SetConditionId(kConditionId); }
};

}  // namespace game
