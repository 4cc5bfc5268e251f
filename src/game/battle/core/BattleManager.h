#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDiceHolder.h"
#include "game/state/owned/BattleActivity.h"

namespace game {

class BattleUnit;

// The battle context: the one object every battle component reaches. So far whether a battle is running,
// the units of each side, the action queue, the dice holder, the registered entries and the battle log; the
// sub-managers, the roster and the clock follow with the battle core.
class BattleManager {
public:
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

    BattleActionQueue& GetActionQueue() { return actionQueue_; }
    BattleDiceHolder& GetDiceHolder() { return diceHolder_; }
    // Empty until the battle's set-up registers its entries.
    std::vector<RegisteredEntry>& GetRegisteredEntries() { return registeredEntries_; }

    // Appends a line to the battle log, which keeps the latest kLogCapacity lines; the line also goes to the
    // game log's Battle level (off unless switched on), the calculations' trace.
    void AddLogLine(std::string_view line);
    const std::deque<std::string>& GetLogLines() const { return logLines_; }
    void ClearLog() { logLines_.clear(); }

private:
    BattleActionQueue actionQueue_;
    BattleDiceHolder diceHolder_;
    std::vector<RegisteredEntry> registeredEntries_;
    std::deque<std::string> logLines_;
};

}  // namespace game
