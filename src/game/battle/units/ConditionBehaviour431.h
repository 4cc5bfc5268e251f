#pragma once

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 431: a marker under its own id that answers every command record it is asked about, whatever
// kind its record names.
class ConditionBehaviour431 : public OwnIdConditionBehaviour<431> {
public:
    bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const override { return true; }
};

}  // namespace game
