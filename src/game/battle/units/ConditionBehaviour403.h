#pragma once

#include "game/battle/units/MarkedEffectConditionBehaviour.h"

namespace game {

// Condition 403: shows the condition's effect and marks the unit's view while it holds.
class ConditionBehaviour403 : public MarkedEffectConditionBehaviour<403> {};

}  // namespace game
