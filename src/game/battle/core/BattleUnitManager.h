#pragma once

#include <cstdint>

namespace game {

class BattleUnit;
class BattleUnitRoster;
class OwnedCharacter;

// The battle's unit manager, as the battle loop calls it: its kind and the unit roster it holds, the
// party's per-frame tick, the menu's speed-up toggle passed on to the party's behaviours, and the units'
// modifiers summed again. The unit creation and the result application come with the unit manager; until
// then the party tick only feeds the damage tracker and the other two calls change nothing.
class BattleUnitManager {
public:
    BattleUnitManager(std::int32_t kind, BattleUnitRoster& roster) : kind_(kind), roster_(&roster) {}

    std::int32_t GetKind() const { return kind_; }
    BattleUnitRoster& GetRoster() const { return *roster_; }

    // The party's per-frame tick: every party unit's HP and MP go to the battle damage tracker.
    void TickParty();
    void SyncSpeedUpToggle() {}
    void RecomputeAllModifiers() {}

    // The party unit whose character is the given one; null when none is (or for null).
    BattleUnit* FindUnitForRecord(const OwnedCharacter* character) const;

private:
    std::int32_t kind_;
    BattleUnitRoster* roster_;
};

}  // namespace game
