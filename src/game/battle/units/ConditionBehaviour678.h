#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 678 works under its own id; the rules that test for it give it its meaning.
class ConditionBehaviour678 : public OwnIdConditionBehaviour<678> {};

}  // namespace game
