#include "game/battle/core/BattleCounterTable.h"

#include "game/state/owned/OwnedItem.h"

namespace game {

std::shared_ptr<OwnedItem> BattleCounterTable::Find(std::int32_t itemId) const {
    for (const auto& item : items_)
        if (item != nullptr && item->GetId() == itemId)
            return item;
    return nullptr;
}

}  // namespace game
