#include "game/ui/managers/ItemRowRecord.h"

#include "game/state/owned/OwnedItem.h"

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
        records.push_back(FromItem(entry.get(), entry != nullptr ? entry->GetCount() : 0));
    return records;
}

}  // namespace game
