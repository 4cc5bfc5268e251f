#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 685: a marker under its own id; the rules that test for the id give it its meaning.
class ConditionBehaviour685 : public OwnIdConditionBehaviour<685> {};

}  // namespace game
