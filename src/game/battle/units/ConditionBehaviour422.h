#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 422, a marker: it works under its own id, set as it starts; the rules that test for the id give
// it its meaning.
using ConditionBehaviour422 = OwnIdConditionBehaviour<422>;

}  // namespace game
