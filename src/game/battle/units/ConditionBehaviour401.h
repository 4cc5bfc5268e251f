#pragma once

#include "game/battle/units/MarkedEffectConditionBehaviour.h"

namespace game {

// Condition 401: shows the condition's effect and marks the unit's view while it holds.
class ConditionBehaviour401 : public MarkedEffectConditionBehaviour<401> {};

}  // namespace game
