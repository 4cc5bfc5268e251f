#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleUnit;
class BattleUnitRoster;
class OwnedCharacter;

// The battle's unit manager: its kind, the unit roster it fills, the units it made (it owns them until the
// battle context goes), the party's per-frame tick, the menu window's automatic-battle switch passed on to
// the party's input behaviours, and the units' modifiers summed again. Making a unit with its view, actor and
// controller and a party unit's weapon looks need the views, so they are the view side's
// (battle/effects' BattleUnitAssembly), which installs the party tick's look step
// (BattleLoopSeams::tickPartyLook). Main thread only.
class BattleUnitManager {
public:
    BattleUnitManager(std::int32_t kind, BattleUnitRoster& roster);
    ~BattleUnitManager();
    BattleUnitManager(const BattleUnitManager&) = delete;
    BattleUnitManager& operator=(const BattleUnitManager&) = delete;

    std::int32_t GetKind() const { return kind_; }
    BattleUnitRoster& GetRoster() const { return *roster_; }

    // The party tick's only switch; true from construction.
    bool enabled = true;

    // While enabled, for every party unit of the merged list in order: its look step, then its HP and MP
    // go to the battle damage tracker. While disabled nothing at all.
    void TickParty();
    // Each frame: once the menu window host exists, when its automatic-battle switch differs from the one
    // seen last, keeps the new one and tells every party unit whose behaviour takes the player's commands.
    void TickMenuState();
    // At battle start: keeps the switch as it is (false without a host) and sums every unit's modifiers.
    void SyncMenuState();
    bool GetMenuWasOpen() const { return menuWasOpen_; }
    // Empties the roster; the units made stay alive with the manager.
    void Clear();
    // Every unit's parameters rebuilt from its modifier tables and its condition behaviours' modifiers
    // (RefreshUnitModifiers), party units then foes.
    void RefreshAllUnitModifiers();
    // One unit's: its modifier tables applied to its parameters with the modifiers of each of its condition
    // behaviours (UnitModifierTables::ApplyToParameters). Nothing for a unit without parameters, nor while no
    // behaviour of the unit gives a modifier (its own tables are summed where they are read, and what the
    // battle's actions changed stays).
    static void RefreshUnitModifiers(BattleUnit& unit);

    // Keeps a unit it made.
    BattleUnit& Adopt(std::unique_ptr<BattleUnit> unit);

    // The party unit whose character is the given one; null when none is (or for null).
    BattleUnit* FindUnitForRecord(const OwnedCharacter* character) const;

private:
    std::int32_t kind_;
    BattleUnitRoster* roster_;
    bool menuWasOpen_ = false;
    std::vector<std::unique_ptr<BattleUnit>> units_;
};

}  // namespace game
