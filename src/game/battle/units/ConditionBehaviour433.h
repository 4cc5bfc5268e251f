#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 433: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour433 : public OwnIdConditionBehaviour<433> {};

}  // namespace game
