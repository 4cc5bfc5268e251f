/*
 * Works out how many units can be bought or sold at once, with the arithmetic kept in pure
 * functions and the party's current numbers gathered by thin wrappers around them.
 */
#include "game/state/party/ShopQuantityLimits.h"

#include <algorithm>
#include <memory>

#include "game/data/master/RecordHolder.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The first entry with the id decides; later ones are not added to it.
std::int32_t OwnedCountOf(std::int32_t itemId) {
    for (const std::shared_ptr<OwnedItem>& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId)
            return item->GetCount();
    return 0;
}

}  // namespace

std::int32_t ShopQuantityLimits::BuyBound(std::int32_t money, std::int32_t unitPrice, std::int32_t owned,
                                          std::int32_t cap, std::int32_t limit) {
    std::int32_t bound = money / (unitPrice == 0 ? 1 : unitPrice);
    // With money 1000, price 300, 98 owned and a cap of 99, the money allows 3 but the room only
    // 1.
    bound = std::min(bound, cap - owned);
    if (limit != 0)
        bound = std::min(bound, limit);
    return std::max(bound, 0);
}

std::int32_t ShopQuantityLimits::SellBound(std::int32_t money, std::int32_t moneyCap, std::int32_t sellPrice,
                                           std::int32_t count, std::int32_t reserved) {
    std::int32_t bound = count - reserved;
    // With a cap of 9999, money 9500 and price 200, the room of 499 allows 2 sales.
    if (sellPrice != 0)
        bound = std::min(bound, (moneyCap - money) / sellPrice);
    // Reserved units above the count, or money above its cap, would otherwise give a negative
    // bound.
    return std::max(bound, 0);
}

std::int32_t ShopQuantityLimits::MaxBuyCount(const RecordHolder& entry) {
    return BuyBound(UserDataManager::Instance().GetMoney(), entry.GetUnitPrice(),
                    OwnedCountOf(entry.GetRecordId()), ConfigManager::GetMasterConstantB(),
                    entry.GetThirdValue());
}

std::int32_t ShopQuantityLimits::MaxSellCount(const OwnedItem& item) {
    return SellBound(UserDataManager::Instance().GetMoney(), ConfigManager::GetMasterConstantA(),
                     item.GetStatG(), item.GetCount(), item.CountIdListEntries());
}

}  // namespace game
