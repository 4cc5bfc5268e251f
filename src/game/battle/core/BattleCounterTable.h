#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class OwnedItem;

// The battle's item table: the party's items as the battle uses them (each with its nature and target
// kind, read from its use record), filled when a battle starts. Stock limits and the write-back to the
// party come with the battle's set-up.
class BattleCounterTable {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    ItemList& Items() { return items_; }
    const ItemList& Items() const { return items_; }
    // The entry of the item id; null when the table has none.
    std::shared_ptr<OwnedItem> Find(std::int32_t itemId) const;
    // The battle's uses of an item (an action consumed it), by item id; emptied at the battle's end.
    void CountUse(std::int32_t itemId) { ++usedItems_[itemId]; }
    std::int32_t GetUseCount(std::int32_t itemId) const {
        const auto found = usedItems_.find(itemId);
        return found == usedItems_.end() ? 0 : found->second;
    }
    void ClearUsedItems() { usedItems_.clear(); }

private:
    ItemList items_;
    std::map<std::int32_t, std::int32_t> usedItems_;
};

}  // namespace game
