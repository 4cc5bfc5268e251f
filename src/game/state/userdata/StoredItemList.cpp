/*
 * Ties holder marks to the stored records: marking and unmarking first scan the list for the id,
 * while HoldersOf reads the marks alone and returns a copy.
 */
#include "game/state/userdata/StoredItemList.h"

#include <algorithm>

namespace game {

bool StoredItemList::Contains(std::int32_t itemId) const {
    return std::any_of(begin(), end(),
                       [itemId](const OwnedItemData& entry) { return entry.ItemId == itemId; });
}

bool StoredItemList::Mark(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    if (!Contains(itemId))
        return false;
    // Indexing creates missing map levels, so the record check must come first to keep unlisted
    // ids out.
    std::vector<std::int32_t>& slots = holders_[itemId][characterId];
    if (std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots.push_back(slot);
    return true;
}

bool StoredItemList::Unmark(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    if (!Contains(itemId))
        return false;
    const auto item = holders_.find(itemId);
    if (item == holders_.end())
        return true;
    const auto slots = item->second.find(characterId);
    // Removing the last slot keeps the character's entry: {2} without 2 becomes {}, and HoldersOf
    // still returns that character, with no slots.
    if (slots != item->second.end())
        std::erase(slots->second, slot);
    return true;
}

OwnedItem::IdLists StoredItemList::HoldersOf(std::int32_t itemId) const {
    const auto found = holders_.find(itemId);
    return found == holders_.end() ? OwnedItem::IdLists{} : found->second;
}

}  // namespace game
