#pragma once

#include <cstdint>

#include "game/battle/apply/EffectHandlers.h"

namespace game {

class MasterRecord;

// The effect handlers that write the target's value maps and accumulated value, or apply the rows of a
// group (parameter A): the element rows of `table39` (int 2 the key, int 3 the value), the linked conditions
// of `table46` (int 2) and the parameter modifier rows of `table63` (int 2 a parameter record id of
// `table62`, int 3 the mode, 2 subtracting, int 4 the amount). All of them use the standard calculation, so
// only a target the hit roll reached is changed.

// What the row handlers share: whether a record's int 1 is the group (parameter A).
class RowEffectHandler : public StandardEffectHandler {
public:
    bool MatchesGroup(const MasterRecord& record) const;
};

// Value map A of the target under A becomes B.
class ValueMapAHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// Value map B of the target under A becomes B.
class ValueMapBHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// The target's accumulated value grows by A.
class AccumulateHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// Every `table39` row of the group, in table order, writes its value (int 3) under its key (int 2) into the
// target's value map A.
class ValueRowsHandler : public RowEffectHandler {
public:
    void Apply() override;
};

// Every `table46` row of the group sets the flag 1 under its linked id (int 2) in the target's value map B.
class FlagRowsHandler : public RowEffectHandler {
public:
    void Apply() override;
};

// Every `table63` row of the group, in table order, adds its amount (negated for mode 2) to the parameter
// its record id names. A record id the parameter table lacks is a DataNotFoundException naming it, checked
// before any row is applied, so the target stays as it was.
class ParameterRowsHandler : public RowEffectHandler {
public:
    void Apply() override;
};

// As the parameter rows, but each amount is the parameter's current value times (amount / 100), the
// division taken first in whole numbers (50 gives nothing, 150 the value once).
class PercentParameterRowsHandler : public RowEffectHandler {
public:
    void Apply() override;
};

}  // namespace game
