#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 667: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour667 : public OwnIdConditionBehaviour<667> {};

}  // namespace game
