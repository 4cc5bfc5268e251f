/*
 * Builds the display records of list rows from two sources: owned entries and item master records.
 * FromItem and FromMasterRecord go through the full constructor, so descriptions are formatted in
 * one place, and the list builders call them for their rows. A null source gives a default record
 * from a single builder but no row from a list builder.
 */
#include "game/ui/managers/ItemRowRecord.h"

#include <algorithm>
#include <utility>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

ItemRowRecord::ItemRowRecord(std::int32_t id, std::int32_t subIdValue, std::int32_t kindValue,
                             std::string nameText, std::string descriptionText, std::string extraTextValue,
                             std::int32_t number, std::int32_t countValue, bool flagValue,
                             std::int32_t stateValue, std::int32_t held, std::int32_t extraValue)
    : masterId(id),
      subId(subIdValue),
      kind(kindValue),
      name(std::move(nameText)),
      description(std::move(descriptionText)),
      extraText(std::move(extraTextValue)),
      ownedCount(number),
      count(countValue),
      flag(flagValue),
      state(stateValue),
      heldCount(held),
      extra(extraValue) {
    // Tests the member, not the parameter, whose text was moved out above. A description without
    // the marker skips the formatter.
    if (description.find(kFormatMarker) != std::string::npos)
        description = GameRules::FormatText(description);
}

ItemRowRecord ItemRowRecord::FromItem(const OwnedItem* entry, std::int32_t ownedCount) {
    if (entry == nullptr)
        return {};
    ItemRowRecord record(entry->GetId(), entry->GetDetailId(), entry->GetKind(), entry->GetPlainName(),
                         entry->GetDescription(), entry->GetParameterText(), ownedCount, entry->GetCount(),
                         entry->GetFlag(), entry->GetMark(), entry->CountIdListEntries(),
                         entry->GetDetailValue());
    // The constructor takes no pending count, so it is set afterwards. Records made from master
    // data keep 0, and subtracting it there changes nothing.
    record.pendingCount = entry->GetPendingCount();
    return record;
}

std::vector<ItemRowRecord> ItemRowRecord::FromItems(const std::vector<std::shared_ptr<OwnedItem>>& entries) {
    std::vector<ItemRowRecord> records;
    records.reserve(entries.size());
    for (const auto& entry : entries)
        if (entry != nullptr)
            records.push_back(FromItem(entry.get(), entry->GetCount()));
    return records;
}

// Looks up the ids in turn, then appends the rest: entries with ids 7, 3, 7, 5 and the id list 5,
// 9, 5, 7 give rows 5, 7, 3.
std::vector<ItemRowRecord> ItemRowRecord::FromItemsOrdered(
    const std::vector<std::shared_ptr<OwnedItem>>& entries, const std::vector<std::int32_t>& ids) {
    std::vector<ItemRowRecord> records;
    // Checks the rows built so far, captured by reference, so both loops skip a master id that
    // already has a row, whether it repeats in ids or in entries.
    const auto listed = [&records](std::int32_t id) {
        return std::any_of(records.begin(), records.end(),
                           [id](const ItemRowRecord& row) { return row.masterId == id; });
    };
    for (const std::int32_t id : ids) {
        const auto first = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) {
            return entry != nullptr && entry->GetId() == id;
        });
        if (first != entries.end() && !listed(id))
            records.push_back(FromItem(first->get(), (*first)->GetCount()));
    }
    for (const auto& entry : entries)
        if (entry != nullptr && !listed(entry->GetId()))
            records.push_back(FromItem(entry.get(), entry->GetCount()));
    return records;
}

ItemRowRecord ItemRowRecord::FromMasterRecord(const MasterRecord* record, std::int32_t ownedCount) {
    if (record == nullptr)
        return {};
    std::string name;
    std::string description;
    // Without a message table both texts stay empty, while the id, kind and count are still filled
    // in.
    if (MessageTable::HasInstance()) {
        name = TextMarkup::StripTags(MessageTable::Instance()->Get(record->GetString(0), true));
        description = MessageTable::Instance()->Get(record->GetString(2), true);
    }
    // The caller's number goes to ownedCount alone; count stays 0 because no owned entry backs the
    // row.
    return ItemRowRecord(record->GetId(), record->GetInt(3), record->GetInt(2), std::move(name),
                         std::move(description), std::string(), ownedCount, 0, false, 0, 0, 0);
}

std::vector<ItemRowRecord> ItemRowRecord::FromMasterRefs(const std::vector<OwnedItemData>& references) {
    std::vector<ItemRowRecord> records;
    for (const OwnedItemData& reference : references)
        if (const ContentRecord* record = RecordLookup::Find<ContentRecord>(reference.ItemId))
            records.push_back(FromMasterRecord(record, reference.Count));
    return records;
}

// Repeated ids are not merged: the pairs (4, 2) and (4, 1) give two rows, numbered 2 and 1, if
// item 4 exists.
std::vector<ItemRowRecord> ItemRowRecord::FromIdPairs(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
    std::vector<OwnedItemData> references;
    references.reserve(pairs.size());
    for (const auto& [id, count] : pairs)
        references.push_back(OwnedItemData{id, count});
    return FromMasterRefs(references);
}

}  // namespace game
