#pragma once

#include <any>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class OwnedItem;

// One finished action: the action, the values of the result table the action queue handed in (none when it
// gave none) and, for a party actor, the items of its first two equipment slots at that moment.
struct ActionHistoryEntry {
    std::shared_ptr<BattleAction> action;
    std::shared_ptr<std::vector<std::any>> results;
    std::shared_ptr<OwnedItem> firstSlotEntry;
    std::shared_ptr<OwnedItem> secondSlotEntry;
};

// The actions the action queue finished, in order. The time system asks it whether the party's latest
// action used a command; the victory sequence hands it on in the victory summary. The battle context clears
// it when a battle is set up, so a battle never reads the actions of the one before. Main thread only.
class ActionHistory {
public:
    using EntryList = std::vector<ActionHistoryEntry>;

    ActionHistory() = delete;

    // Appends the action. A party actor's parameters must be its character's member status
    // (InvalidCastException otherwise); an empty slot 1 or 2 is recorded as no entry. A null action is a
    // NullReferenceException.
    static void Add(std::shared_ptr<BattleAction> action,
                    std::shared_ptr<std::vector<std::any>> results = nullptr);
    static void Clear();
    // The live list: the victory summary keeps this very list.
    static std::shared_ptr<EntryList> Entries();
};

// What the victory sequence hands on: the history list itself and three numbers of its own.
struct BattleVictorySummary {
    std::shared_ptr<ActionHistory::EntryList> history;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
};

}  // namespace game
