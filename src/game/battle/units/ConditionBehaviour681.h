#pragma once

#include "game/battle/units/MarkedEffectConditionBehaviour.h"

namespace game {

// Condition 681: shows the condition's effect and marks the unit's view while it holds.
class ConditionBehaviour681 : public MarkedEffectConditionBehaviour<681> {};

}  // namespace game
