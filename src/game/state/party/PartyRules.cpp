#include "game/state/party/PartyRules.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/state/owned/OwnedItem.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

bool PartyRules::HasSpareItem(std::int32_t itemId) const {
    const std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsA();
    const auto first = std::find_if(items.begin(), items.end(), [itemId](const auto& item) {
        return item != nullptr && item->GetId() == itemId;
    });
    return first != items.end() && QueryPredicates::HasSpareCopy(**first);
}

bool PartyRules::HasSpareItemAlt(std::int32_t itemId) const {
    const std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsA();
    return std::any_of(items.begin(), items.end(), [itemId](const auto& item) {
        return item != nullptr && item->GetId() == itemId && item->CountIdListEntries() != item->GetCount();
    });
}

}  // namespace game
