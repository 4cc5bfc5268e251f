#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 606, a marker: it works under its own id, set as it starts; the rules that test for the id give
// it its meaning.
using ConditionBehaviour606 = OwnIdConditionBehaviour<606>;

}  // namespace game
