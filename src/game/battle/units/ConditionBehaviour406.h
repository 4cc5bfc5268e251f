#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 406: shows the condition's effect while it holds.
class ConditionBehaviour406 : public EffectConditionBehaviour<406> {};

}  // namespace game
