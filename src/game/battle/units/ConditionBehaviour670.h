#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 670, a marker that does nothing at all: its id, set as it is made, is all the rules look for in
// the unit's behaviour list.
class ConditionBehaviour670 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 670;
    ConditionBehaviour670() { SetConditionId(kConditionId); }
};

}  // namespace game
