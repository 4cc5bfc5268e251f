#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 613: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour613 : public OwnIdConditionBehaviour<613> {};

}  // namespace game
