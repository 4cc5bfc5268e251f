#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 502: a marker under its own id: the rules that test for the id give it its meaning. No condition
// id of the factory leads here.
class ConditionBehaviour502 : public OwnIdConditionBehaviour<502> {};

}  // namespace game
