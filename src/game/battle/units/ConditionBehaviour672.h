#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 672 works under its own id; the rules that test for it give it its meaning.
class ConditionBehaviour672 : public OwnIdConditionBehaviour<672> {};

}  // namespace game
