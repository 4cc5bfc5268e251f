#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 19: shows the condition's effect while it holds.
class ConditionBehaviour19 : public EffectConditionBehaviour<19> {};

}  // namespace game
