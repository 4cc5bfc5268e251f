#include "game/menu/items/ItemListPanel.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace game::items {

std::vector<std::shared_ptr<OwnedItem>> ItemListPanel::Filter(
    const std::vector<std::shared_ptr<OwnedItem>>& items) {
    std::vector<std::shared_ptr<OwnedItem>> listed;
    for (const auto& item : items)
        if (item != nullptr && item->GetMark() != kUnlistedState && item->GetCount() != 0 &&
            item->GetCount() != item->CountIdListEntries())
            listed.push_back(item);
    return listed;
}

std::vector<ItemRowRecord> ItemListPanel::BuildRows(const std::vector<std::shared_ptr<OwnedItem>>& items,
                                                    const std::vector<std::int32_t>& order) {
    std::vector<ItemRowRecord> rows;
    std::vector<bool> taken(items.size(), false);
    for (const std::int32_t id : order)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!taken[i] && items[i]->GetId() == id) {
                rows.push_back(ItemRowRecord::FromItem(items[i].get(), items[i]->GetCount()));
                taken[i] = true;
                break;
            }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!taken[i])
            rows.push_back(ItemRowRecord::FromItem(items[i].get(), items[i]->GetCount()));
    return rows;
}

std::int32_t ItemListPanel::ClampCursor(std::int32_t index, std::size_t rowCount) {
    return std::max(0, std::min(index, static_cast<std::int32_t>(rowCount) - 1));
}

void ItemListPanel::BuildUseList() {
    order_ = UserDataManager::Instance().GetTrackedIds();
    rows_ = BuildRows(Filter(UserDataManager::Instance().GetItemsA()), order_);
}

std::vector<std::shared_ptr<OwnedItem>> ItemListPanel::SortedItems(std::int32_t option) {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr)
            items.push_back(item);
    const auto nameOf = [](const std::shared_ptr<OwnedItem>& item) {
        return ItemRowRecord::FromItem(item.get(), item->GetCount()).name;
    };
    switch (option) {
        case kSortByName:
        case kSortByReading: {
            std::vector<std::pair<std::string, std::shared_ptr<OwnedItem>>> named;
            for (const auto& item : items)
                named.emplace_back(nameOf(item), item);
            std::stable_sort(named.begin(), named.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < named.size(); ++i)
                items[i] = named[i].second;
            break;
        }
        case kSortByKind:
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a->GetKind() < b->GetKind(); });
            break;
        case kSortByCount:
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a->GetCount() > b->GetCount(); });
            break;
        default:
            break;
    }
    return items;
}

void ItemListPanel::SortBy(std::int32_t option) {
    order_.clear();
    for (const auto& item : SortedItems(option))
        if (item->GetMark() != kUnlistedState && item->GetCount() != 0)
            order_.push_back(item->GetId());
    PartyRules::SetTrackedIds(order_);
    rows_ = BuildRows(Filter(UserDataManager::Instance().GetItemsA()), order_);
}

void ItemListPanel::SwapEntries(std::size_t first, std::size_t second) {
    if (first >= rows_.size() || second >= rows_.size())
        return;
    std::vector<ItemRowRecord> swapped = rows_;
    swapped[first] = rows_[second];
    swapped[second] = rows_[first];
    rows_ = std::move(swapped);
    order_.clear();
    for (const ItemRowRecord& row : rows_)
        order_.push_back(row.masterId);
    PartyRules::SetTrackedIds(order_);
}

std::int32_t ItemListPanel::RestoreCursor(std::int32_t state) const {
    const auto found = remembered_.find(state);
    return found == remembered_.end() ? 0 : ClampCursor(found->second, rows_.size());
}

void ItemListPanel::SetDescription(const std::string& text) {
    descriptionLocked_ = true;
    UiExtensions::SetTextSafe(description.get(), text);
}

void ItemListPanel::RefreshDescription() {
    descriptionLocked_ = false;
    if (rows_.empty()) {
        UiExtensions::SetTextSafe(description.get(), "");
        return;
    }
    const ItemRowRecord& row = rows_[static_cast<std::size_t>(RestoreCursor(kUseListState))];
    const bool extra = showExtraText_ && row.extraText.find_first_not_of(" \t\r\n") != std::string::npos;
    UiExtensions::SetTextSafe(description.get(), extra ? row.extraText : row.description);
}

}  // namespace game::items
