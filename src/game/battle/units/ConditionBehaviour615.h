#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 615 works under its own id; the rules that test for it give it its meaning.
class ConditionBehaviour615 : public OwnIdConditionBehaviour<615> {};

}  // namespace game
