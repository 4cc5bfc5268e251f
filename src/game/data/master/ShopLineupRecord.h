#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// One offer of a shop: the item (a content record) a shop sells, the shop, the amount added to the item's
// base price and a value the shop screens show beside it.
class ShopLineupRecord final : public MasterRecordOf<ShopLineupRecord> {
public:
    static constexpr RecordLayout kLayout{
        "ShopLineupRecord",
        TableId::ShopLineup,
        5,
        0,
        "int 0-4",
        "int 1 itemId, int 2 shopId, int 3 priceAdjustment, int 4 lineupValue"};

    std::int32_t GetItemId() const { return GetInt01(); }
    std::int32_t GetShopId() const { return GetInt02(); }
};

}  // namespace game
