#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class OwnedItem;

// What a battle settles with the user data when it ends. During a battle the party fights with copies of its
// items (the item stock, made at the battle's set-up from the user data's two item lists) and of its
// characters; the table counts how often each item was used and keeps the items the battle granted. Its
// static operations are the end sequence's write-back steps: charging the used items and handing over
// granted and dropped items, money, the characters, their kept conditions and the formation's slot values.
// Main thread only.
class BattleCounterTable {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // The battle flag under which the used items are not charged.
    static constexpr std::int32_t kFreeItemsFlag = 9;
    // The condition record column whose values 3 and 19 keep a condition after the battle.
    static constexpr int kKeptConditionColumn = 3;

    // The battle's item stock, as the battle uses it.
    ItemList& Items() { return items_; }
    const ItemList& Items() const { return items_; }
    // The first stock entry of the item id; null when the stock has none.
    std::shared_ptr<OwnedItem> FindStockItem(std::int32_t itemId) const;
    // The stock entry of the id grows by count; without one, a new item of the id's catalogue record is
    // appended (an id without a record is an error line and nothing is added).
    void AddStockItem(std::int32_t itemId, std::int32_t count);
    // The stock entry's count (0 without one) has reached the item count cap.
    bool IsStockItemAtLimit(std::int32_t itemId) const;

    // The battle's uses of an item (an action consumed it), by item id; emptied at the battle's end.
    void CountUse(std::int32_t itemId) { ++usedItems_[itemId]; }
    std::int32_t GetUseCount(std::int32_t itemId) const {
        const auto found = usedItems_.find(itemId);
        return found == usedItems_.end() ? 0 : found->second;
    }
    void ClearUsedItems() { usedItems_.clear(); }

    // Items the battle's results granted the party (item id, count), in order; handed over at the end.
    void AddGrantedItem(std::int32_t itemId, std::int32_t count) { granted_.emplace_back(itemId, count); }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& GetGrantedItems() const { return granted_; }

    // --- the end sequence's write-back (each reads the battle manager) ------------------------------------
    // The granted items to the party, then (unless battle flag 9) each used item's uses taken from the
    // party's items, then the drop table's entries to the party, in order.
    static void CommitItems(const BattleCounterTable& table);
    // The party's money changes by the amount (PartyRules::AddMoney).
    static void GiveMoney(std::int32_t amount);
    // Every slot of the spawner's formation writes its value to the party's formation slot of its index.
    static void CommitFormation();
    // Every party unit's character refreshes what its equipment gives, keeping its current HP and MP.
    static void RefreshPartyCharacters();
    // Every party unit's character is stored back into the user data (only characters the user data lists
    // are written; none is added), then StoreMemberStates, then the party state check.
    static void StoreParty();
    // For every party unit's character, the stored character of the same character id takes copies of its
    // equipment and its id list; other stored characters are not touched.
    static void StoreMemberStates();
    // Every stored character loses the conditions whose record column 3 is neither 3 nor 19, and is stored
    // back.
    static void PruneConditions();
    // Every party unit's character gets full HP and MP back, loses every condition and is refreshed.
    static void RestoreParty();
    // The user data's battle counter rises by one.
    static void IncrementUserCounter();

private:
    ItemList items_;
    std::map<std::int32_t, std::int32_t> usedItems_;
    std::vector<std::pair<std::int32_t, std::int32_t>> granted_;
};

}  // namespace game
