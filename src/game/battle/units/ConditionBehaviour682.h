#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 682: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour682 : public OwnIdConditionBehaviour<682> {};

}  // namespace game
