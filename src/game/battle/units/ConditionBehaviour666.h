#pragma once

#include "game/battle/units/MarkConditionBehaviour.h"

namespace game {

// Condition 666: marks the unit's view while it holds.
class ConditionBehaviour666 : public MarkConditionBehaviour<666> {};

}  // namespace game
