#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An item: its category (category 2 goes to the second owned-item list), effect set and price.
class ItemRecord final : public MasterRecordOf<ItemRecord> {
public:
    static constexpr RecordLayout kLayout{
        "ItemRecord", TableId::Item, 26, 0, "int 0-25", "int 2 category, int 21 effectSetId, int 23 price"};

    std::int32_t GetCategory() const { return GetInt02(); }
    std::int32_t GetEffectSetId() const { return GetInt21(); }
    std::int32_t GetPrice() const { return GetInt23(); }

    // Category 2 items go to the second owned-item list when the party gains them.
    bool IsCategory2() const { return GetInt02() == 2; }
    // Any effect set id but 0, negative ones included.
    bool HasEffectSet() const { return GetInt21() != 0; }
    bool IsFlag22Set() const { return GetInt22() != 0; }
};

}  // namespace game
