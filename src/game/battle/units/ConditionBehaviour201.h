#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 201 works under its own id and shows its effect on a party unit while it holds; the rules that
// read the condition give it its meaning.
class ConditionBehaviour201 : public EffectConditionBehaviour<201> {};

}  // namespace game
