#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDiceHolder.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/state/owned/BattleActivity.h"

namespace game {

class BattleSystemBase;
class BattleUnit;

// The battle context: the one object every battle component reaches. So far whether a battle is running,
// the units of each side and their roster, the action queue, the condition manager, the item table, the
// battle system, the dice holder, the registered entries, the battle's flags, formation kind and
// auto-control state, and the battle log; the other sub-managers and the clock follow with the battle core.
class BattleManager {
public:
    // The two switches that take the choice away from a side: while set, that side's units get a behaviour
    // that never acts.
    struct AutoControlState {
        bool partyIdle = false;
        bool enemyIdle = false;
    };

    // A record the battle registered, and whether it is enabled.
    struct RegisteredEntry {
        std::int32_t recordId = 0;
        bool enabled = false;
    };

    // The lines the battle log keeps; the oldest goes first.
    static constexpr std::size_t kLogCapacity = 256;

    // Created on first use; lives for the rest of the run.
    static BattleManager& Instance();

    // A battle is running: set when an encounter starts, cleared when the battle is reset.
    // The flag itself lives with the party's rules, which ask it from below the battle code.
    bool IsActive() const { return BattleActivity::Instance().IsActive(); }
    void SetActive(bool active) { BattleActivity::Instance().SetActive(active); }

    // The party's and the foes' units still in battle (kept in BattleActivity for the rules below).
    std::vector<BattleUnit*>& GetPartyUnits() { return BattleActivity::Instance().PartyUnits(); }
    std::vector<BattleUnit*>& GetEnemyUnits() { return BattleActivity::Instance().EnemyUnits(); }

    // The units' list keeper; its party and foe lists are the two above.
    BattleUnitRoster& GetRoster() { return roster_; }
    BattleActionQueue& GetActionQueue() { return actionQueue_; }
    BattleConditionManager& GetConditionManager() { return conditionManager_; }
    BattleCounterTable& GetCounterTable() { return counterTable_; }
    // The battle system that decides when units act; null while the battle has none. The creator hands it
    // over shared, so the context needs no battle-system header.
    BattleSystemBase* GetBattleSystem() const { return battleSystem_.get(); }
    void SetBattleSystem(std::shared_ptr<BattleSystemBase> system) { battleSystem_ = std::move(system); }
    AutoControlState& GetAutoControl() { return autoControl_; }

    // The battle's flags (ids); flag 2 keeps party members from choosing by themselves.
    std::vector<std::int32_t>& BattleFlags() { return battleFlags_; }
    bool HasBattleFlag(std::int32_t id) const;
    // Build variant 6 with the battle's variant flag set (the party fights by itself).
    bool IsVariant6Flagged() const;
    void SetVariantFlag(bool flag) { variantFlag_ = flag; }
    // The formation kind (1 to 5; 4 and 5 split the foes in groups); -1 while none is chosen.
    std::int32_t GetFormationKind() const { return formationKind_; }
    void SetFormationKind(std::int32_t kind) { formationKind_ = kind; }
    BattleDiceHolder& GetDiceHolder() { return diceHolder_; }
    // Empty until the battle's set-up registers its entries.
    std::vector<RegisteredEntry>& GetRegisteredEntries() { return registeredEntries_; }

    // Appends a line to the battle log, which keeps the latest kLogCapacity lines; the line also goes to the
    // game log's Battle level (off unless switched on), the calculations' trace.
    void AddLogLine(std::string_view line);
    const std::deque<std::string>& GetLogLines() const { return logLines_; }
    void ClearLog() { logLines_.clear(); }

private:
    BattleUnitRoster roster_;
    BattleActionQueue actionQueue_;
    BattleConditionManager conditionManager_;
    BattleCounterTable counterTable_;
    std::shared_ptr<BattleSystemBase> battleSystem_;
    AutoControlState autoControl_;
    std::vector<std::int32_t> battleFlags_;
    bool variantFlag_ = false;
    std::int32_t formationKind_ = -1;
    BattleDiceHolder diceHolder_;
    std::vector<RegisteredEntry> registeredEntries_;
    std::deque<std::string> logLines_;
};

}  // namespace game
