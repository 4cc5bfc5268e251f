#pragma once

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 419: shows the condition's effect while it holds.
class ConditionBehaviour419 : public EffectConditionBehaviour<419> {};

}  // namespace game
