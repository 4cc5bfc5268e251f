#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 683: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour683 : public OwnIdConditionBehaviour<683> {};

}  // namespace game
