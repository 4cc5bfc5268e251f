#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 444: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour444 : public OwnIdConditionBehaviour<444> {};

}  // namespace game
