#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The item order table: int 1 an item id, in table order.
using ItemOrderRecord = Table65Record;

// The group of each kind of item under the three group orders: field items (kind 1 of category 1), other
// kind-1 items, kind 2, kind 3, anything else.
constexpr std::array<std::array<std::int32_t, 3>, 5> kGroups{{
    {0, 2, 2},
    {3, 3, 3},
    {1, 1, 0},
    {2, 0, 1},
    {4, 4, 4},
}};
constexpr std::int32_t kFieldCategory = 1;
// The slot's empty item: never written to the sort log.
constexpr std::int32_t kEmptySlotSubKind = 2;

std::int32_t OrderOfMode(std::int32_t mode) {
    return mode == 4 ? 1 : mode == 5 ? 2 : 0;
}

// The item ids the order table lists under row ids above the rank limit, in table order.
std::vector<std::int32_t> RankedIds() {
    std::vector<std::int32_t> ids;
    if (const auto* rows = RecordLookup::All<ItemOrderRecord>())
        for (const ItemOrderRecord& row : *rows)
            if (row.GetId() > PartyRules::kGroupRankRowId)
                ids.push_back(row.GetInt01());
    return ids;
}

// A stored record's item and the record's position.
struct Keyed {
    std::shared_ptr<OwnedItem> item;
    std::size_t record = 0;
};

// Sorts stably by `before`, which may be inconsistent (a cycle of pairs): each entry moves left past the
// entries it comes before and never past one it does not, so equal entries keep their order and every entry
// is placed once.
template <class T, class Before>
void StableInsertionSort(std::vector<T>& entries, const Before& before) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        std::size_t at = i;
        while (at > 0 && before(entries[i], entries[at - 1]))
            --at;
        const auto first = entries.begin();
        std::rotate(first + static_cast<std::ptrdiff_t>(at), first + static_cast<std::ptrdiff_t>(i),
                    first + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

}  // namespace

std::int32_t PartyRules::SortGroup(const OwnedItem& item, std::int32_t order) {
    const auto column = static_cast<std::size_t>(std::clamp(order, 0, 2));
    std::size_t row = 4;
    switch (item.GetKind()) {
        case 1: {
            const ItemRecord* use = item.GetKindOneDetail();
            row = use != nullptr && use->GetCategory() == kFieldCategory ? 0 : 1;
            break;
        }
        case 2:
            row = 2;
            break;
        case 3:
            row = 3;
            break;
        default:
            break;
    }
    return kGroups[row][column];
}

std::vector<std::shared_ptr<OwnedItem>> PartyRules::SortItems(std::int32_t mode) {
    UserDataManager& store = UserDataManager::Instance();
    if (mode == kOrderTableMode) {
        const std::vector<std::shared_ptr<OwnedItem>> items = store.GetItemsA();
        std::vector<std::shared_ptr<OwnedItem>> result;
        std::vector<const OwnedItem*> placed;
        if (const auto* rows = RecordLookup::All<ItemOrderRecord>())
            for (const ItemOrderRecord& row : *rows)
                for (const auto& item : items)
                    if (item->GetId() == row.GetInt01() &&
                        std::find(placed.begin(), placed.end(), item.get()) == placed.end()) {
                        result.push_back(item);
                        placed.push_back(item.get());
                        break;
                    }
        for (const auto& item : items)
            if (std::find(placed.begin(), placed.end(), item.get()) == placed.end())
                result.push_back(item);
        return result;
    }

    // The stored records with their items; a record whose item no longer exists keeps its place after the
    // sorted ones.
    StoredItemList& records = store.StoredItemsA();
    std::vector<Keyed> items;
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (std::shared_ptr<OwnedItem> item = OwnedItem::FromStored(records[i]))
            items.push_back({std::move(item), i});
        else
            missing.push_back(i);
    }
    const std::int32_t order = OrderOfMode(mode);
    const std::vector<std::int32_t> ranked = RankedIds();
    const auto rank = [&ranked](std::int32_t id) {
        const auto at = std::find(ranked.begin(), ranked.end(), id);
        return at == ranked.end() ? -1 : static_cast<std::int32_t>(at - ranked.begin());
    };
    StableInsertionSort(items, [&](const Keyed& a, const Keyed& b) {
        const std::int32_t groupA = SortGroup(*a.item, order);
        const std::int32_t groupB = SortGroup(*b.item, order);
        if (groupA != groupB)
            return groupA < groupB;
        const std::int32_t rankA = rank(a.item->GetId());
        const std::int32_t rankB = rank(b.item->GetId());
        if (rankA >= 0 && rankB >= 0)
            return rankA < rankB;
        return a.item->GetDetailValue() < b.item->GetDetailValue();
    });

    std::vector<OwnedItemData> sorted;
    sorted.reserve(records.size());
    for (const Keyed& entry : items)
        sorted.push_back(records[entry.record]);
    for (const std::size_t i : missing)
        sorted.push_back(records[i]);
    std::copy(sorted.begin(), sorted.end(), records.begin());

    const std::vector<std::shared_ptr<OwnedItem>> result = store.GetItemsA();
    for (const auto& item : result)
        if (item->GetSubKind() != kEmptySlotSubKind)
            Log::Instance().Write(LogLevel::General, fmt::format("Item sorted: {}", item->GetPlainName()));
    return result;
}

}  // namespace game
