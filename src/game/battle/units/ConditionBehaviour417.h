#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 417: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour417 : public OwnIdConditionBehaviour<417> {};

}  // namespace game
