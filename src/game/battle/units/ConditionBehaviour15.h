#pragma once

#include "game/battle/units/ValueConditionBehaviour.h"

namespace game {

// Condition 15 holds its record's int 10 as its value (GetModifierValue) and shows its effect while it holds.
class ConditionBehaviour15 : public ValueConditionBehaviour<15, false> {};

}  // namespace game
