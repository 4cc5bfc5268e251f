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
    // The text that marks a description for the game's text formatting (an icon tag's delimiter): the
    // full constructor passes such a description through GameRules::FormatText.
    static constexpr const char* kFormatMarker = ":";

    std::int32_t masterId = 0;
    // The entry's detail record id (an item record's int 3, which names it).
    std::int32_t subId = 0;
    std::int32_t kind = 0;
    std::string name;
    std::string description;
    // A second description (the equipment detail's other header text); may be empty.
    std::string extraText;
    // The count the row's caller gives (the row's number).
    std::int32_t ownedCount = 0;
    // The entry's own stored count.
    std::int32_t count = 0;
    // The entry's own flag.
    bool flag = false;
    // The entry's list state (the owned entry's mark): 2 shows it as unavailable.
    std::int32_t state = 0;
    // The ids the entry's id lists hold together.
    std::int32_t heldCount = 0;
    // The entry's detail value (its detail record's int 1).
    std::int32_t extra = 0;
    std::int32_t pendingCount = 0;
    // The row the list's screen marks as chosen.
    bool selected = false;

    ItemRowRecord() = default;
    // Every value in the row's order; a description holding kFormatMarker is stored formatted.
    ItemRowRecord(std::int32_t id, std::int32_t subIdValue, std::int32_t kindValue, std::string nameText,
                  std::string descriptionText, std::string extraTextValue, std::int32_t number,
                  std::int32_t countValue, bool flagValue, std::int32_t stateValue, std::int32_t held,
                  std::int32_t extraValue);

    // The record of an entry with the given owned count: the entry's master id, detail id, kind, name and
    // description, its parameter text as the extra text, its stored count, flag, mark, the ids its lists hold
    // and its detail value; an empty record for no entry.
    static ItemRowRecord FromItem(const OwnedItem* entry, std::int32_t ownedCount);
    // One record per entry, in order, each with the entry's own count; a null entry gives none.
    static std::vector<ItemRowRecord> FromItems(const std::vector<std::shared_ptr<OwnedItem>>& entries);
    // The listed ids' entries first, in the ids' order (the first entry of each id; an id no entry has adds
    // nothing), then every other entry in its own order; one record per master id, the first entry's. Each
    // with the entry's own count; null entries give none.
    static std::vector<ItemRowRecord> FromItemsOrdered(const std::vector<std::shared_ptr<OwnedItem>>& entries,
                                                       const std::vector<std::int32_t>& ids);
    // The record of an item record (a ContentRecord): its id (int 0), detail id (int 3), kind (int 2), name
    // and description messages (texts 0 and 2), and the count given; nothing of an owned entry. An empty
    // record for none.
    static ItemRowRecord FromMasterRecord(const MasterRecord* record, std::int32_t ownedCount);
    // One record per (item id, count) whose item record exists, in order; an unknown id gives none.
    static std::vector<ItemRowRecord> FromMasterRefs(const std::vector<OwnedItemData>& references);
    static std::vector<ItemRowRecord> FromIdPairs(
        const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs);
};

}  // namespace game
