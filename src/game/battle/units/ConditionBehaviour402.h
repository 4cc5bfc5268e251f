#pragma once

#include "game/battle/units/MarkedEffectConditionBehaviour.h"

namespace game {

// Condition 402: shows the condition's effect and marks the unit's view while it holds.
class ConditionBehaviour402 : public MarkedEffectConditionBehaviour<402> {};

}  // namespace game
