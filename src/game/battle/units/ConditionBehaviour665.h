#pragma once

#include "game/battle/units/MarkConditionBehaviour.h"

namespace game {

// Condition 665: marks the unit's view while it holds.
class ConditionBehaviour665 : public MarkConditionBehaviour<665> {};

}  // namespace game
