#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 669: only marks the unit: the rules that test for its id give it its meaning.
class ConditionBehaviour669 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 669;
    ConditionBehaviour669() { SetConditionId(kConditionId); }
};

}  // namespace game
