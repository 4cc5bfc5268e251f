#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 432: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour432 : public OwnIdConditionBehaviour<432> {};

}  // namespace game
