#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 424 works under its own id. Its low-HP switch to an action-pattern behaviour waits for the action
// pattern table, which the game's data does not have yet.
class ConditionBehaviour424 : public OwnIdConditionBehaviour<424> {};

}  // namespace game
