#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 443: a marker under its own id: the rules that test for the id give it its meaning.
class ConditionBehaviour443 : public OwnIdConditionBehaviour<443> {};

}  // namespace game
