#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 674: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour674 : public OwnIdConditionBehaviour<674> {};

}  // namespace game
