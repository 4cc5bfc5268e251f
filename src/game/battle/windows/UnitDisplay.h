#pragma once

#include <string>

namespace game {

class BattleUnit;

// What the battle windows read of a unit that the battle's own classes do not answer yet: the message key of
// its shown name and whether it has left the fight.
class UnitDisplay {
public:
    UnitDisplay() = delete;
    // String 0 of the unit's record (its name key); empty without a record.
    static std::string GetDisplayName(const BattleUnit* unit);
    // False for no unit; true for a unit removed from the battle or out of action.
    static bool IsUnitGone(const BattleUnit* unit);
};

}  // namespace game
