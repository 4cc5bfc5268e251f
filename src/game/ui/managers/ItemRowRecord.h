#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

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

    // The record of an entry with the given owned count (its held count is the ids its lists hold); an empty
    // record for no entry.
    static ItemRowRecord FromItem(const OwnedItem* entry, std::int32_t ownedCount);
    // One record per entry, in order, each with the entry's own count.
    static std::vector<ItemRowRecord> FromItems(const std::vector<std::shared_ptr<OwnedItem>>& entries);
};

}  // namespace game
