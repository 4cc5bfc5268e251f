#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/master/OwnedItemData.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

// An item list of the user-data store: the stored records (item id and count, what the save keeps) and, for
// each item id, who holds copies of it (character id -> equipment slots). The holder marks are not saved:
// restoring the characters equips them again, which marks anew. Emptying the list or replacing it whole
// drops the marks, so a restored game never inherits the previous game's holders. The entry of an id is
// the first record with that id.
class StoredItemList : public std::vector<OwnedItemData> {
public:
    using std::vector<OwnedItemData>::vector;

    void clear() noexcept {
        std::vector<OwnedItemData>::clear();
        holders_.clear();
    }

    bool Contains(std::int32_t itemId) const;
    // Adds the slot to the character's marks of the item, unless present; false (nothing marked) when the
    // list holds no record of the id.
    bool Mark(std::int32_t itemId, std::int32_t characterId, std::int32_t slot);
    // Removes the slot from the character's marks of the item when present; false when the list holds no
    // record of the id.
    bool Unmark(std::int32_t itemId, std::int32_t characterId, std::int32_t slot);
    // The marks of the item; empty for an id without marks.
    OwnedItem::IdLists HoldersOf(std::int32_t itemId) const;
    // Every mark dropped; the records stay.
    void ClearHolders() { holders_.clear(); }

private:
    std::map<std::int32_t, OwnedItem::IdLists> holders_;
};

}  // namespace game
