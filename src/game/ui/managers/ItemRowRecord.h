#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/master/OwnedItemData.h"

namespace game {

class MasterRecord;
class OwnedItem;

// The display record of one list row: what a row shows of an owned entry, read once when the list fills.
struct ItemRowRecord {
    std::int32_t masterId = 0;
    std::int32_t kind = 0;
    std::string name;
    std::string description;
    // A second description (the equipment detail's other header text); may be empty.
    std::string extraText;
    std::int32_t ownedCount = 0;
    std::int32_t heldCount = 0;
    std::int32_t pendingCount = 0;
    // The entry's list state (the owned entry's mark): 2 shows it as unavailable.
    std::int32_t state = 0;
    // The row the list's screen marks as chosen.
    bool selected = false;

    // The record of an entry with the given owned count (its held count is the ids its lists hold); an empty
    // record for no entry.
    static ItemRowRecord FromItem(const OwnedItem* entry, std::int32_t ownedCount);
    // One record per entry, in order, each with the entry's own count; a null entry gives none.
    static std::vector<ItemRowRecord> FromItems(const std::vector<std::shared_ptr<OwnedItem>>& entries);
    // The listed ids' entries first, in the ids' order (the first entry of each id; an id no entry has adds
    // nothing), then every other entry in its own order; one record per master id, the first entry's. Each
    // with the entry's own count; null entries give none.
    static std::vector<ItemRowRecord> FromItemsOrdered(const std::vector<std::shared_ptr<OwnedItem>>& entries,
                                                       const std::vector<std::int32_t>& ids);
    // The record of an item record (a ContentRecord): its id (int 0), kind (int 2), name and description
    // messages (texts 0 and 2), and the count given; nothing of an owned entry. An empty record for none.
    static ItemRowRecord FromMasterRecord(const MasterRecord* record, std::int32_t ownedCount);
    // One record per (item id, count) whose item record exists, in order; an unknown id gives none.
    static std::vector<ItemRowRecord> FromMasterRefs(const std::vector<OwnedItemData>& references);
    static std::vector<ItemRowRecord> FromIdPairs(
        const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs);
};

}  // namespace game
