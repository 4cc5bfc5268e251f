#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 421: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour421 : public OwnIdConditionBehaviour<421> {};

}  // namespace game
