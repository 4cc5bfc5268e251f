#include "game/ui/managers/ItemRowRecord.h"

#include <algorithm>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

ItemRowRecord ItemRowRecord::FromItem(const OwnedItem* entry, std::int32_t ownedCount) {
    ItemRowRecord record;
    if (entry == nullptr)
        return record;
    record.masterId = entry->GetId();
    record.kind = entry->GetKind();
    record.name = entry->GetPlainName();
    record.description = entry->GetDescription();
    record.ownedCount = ownedCount;
    record.heldCount = entry->CountIdListEntries();
    record.pendingCount = entry->GetPendingCount();
    record.state = entry->GetMark();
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

std::vector<ItemRowRecord> ItemRowRecord::FromItemsOrdered(
    const std::vector<std::shared_ptr<OwnedItem>>& entries, const std::vector<std::int32_t>& ids) {
    std::vector<ItemRowRecord> records;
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
    ItemRowRecord row;
    if (record == nullptr)
        return row;
    row.masterId = record->GetId();
    row.kind = record->GetInt(2);
    if (MessageTable::HasInstance()) {
        row.name = TextMarkup::StripTags(MessageTable::Instance()->Get(record->GetString(0), true));
        row.description = MessageTable::Instance()->Get(record->GetString(2), true);
    }
    row.ownedCount = ownedCount;
    return row;
}

std::vector<ItemRowRecord> ItemRowRecord::FromMasterRefs(const std::vector<OwnedItemData>& references) {
    std::vector<ItemRowRecord> records;
    for (const OwnedItemData& reference : references)
        if (const ContentRecord* record = RecordLookup::Find<ContentRecord>(reference.ItemId))
            records.push_back(FromMasterRecord(record, reference.Count));
    return records;
}

std::vector<ItemRowRecord> ItemRowRecord::FromIdPairs(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
    std::vector<OwnedItemData> references;
    references.reserve(pairs.size());
    for (const auto& [id, count] : pairs)
        references.push_back(OwnedItemData{id, count});
    return FromMasterRefs(references);
}

}  // namespace game
