#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 20 works under its own id and shows its effect on a party unit while it holds; the rules that
// read the condition give it its meaning.
class ConditionBehaviour20 : public EffectConditionBehaviour<20> {};

}  // namespace game
