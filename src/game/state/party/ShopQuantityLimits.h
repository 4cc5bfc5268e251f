#pragma once

#include <cstdint>

namespace game {

class OwnedItem;
class RecordHolder;

// How many units the shop's count picker may offer: a purchase bounded by the money, the room under the
// owned-count cap and the entry's purchase limit; a sale bounded by the units not in use and the room under
// the money cap. The pure forms take the numbers; the others read them from the party's data and the master
// constants. Main thread only.
class ShopQuantityLimits {
public:
    ShopQuantityLimits() = delete;

    // The money over the unit price (truncated; a price of 0 counts as 1), then no more than the room
    // under the cap, then no more than a purchase limit other than 0. Never below 0.
    static std::int32_t BuyBound(std::int32_t money, std::int32_t unitPrice, std::int32_t owned,
                                 std::int32_t cap, std::int32_t limit);
    // The units not in use, no more than the room under the money cap over the sell price (truncated).
    // A sell price of 0 earns nothing, so the money sets no bound then. Never below 0.
    static std::int32_t SellBound(std::int32_t money, std::int32_t moneyCap, std::int32_t sellPrice,
                                  std::int32_t count, std::int32_t reserved);

    // The purchase bound of the entry for the party now: its money, the owned count of the entry's item
    // (0 when none is owned), the owned-count cap and the entry's purchase limit.
    static std::int32_t MaxBuyCount(const RecordHolder& entry);
    // The sale bound of the owned item for the party now: its money, the money cap, the item's sell price,
    // count and units in use.
    static std::int32_t MaxSellCount(const OwnedItem& item);
};

}  // namespace game
