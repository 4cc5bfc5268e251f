#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A text row of an item's detail record: the detail records keep no texts of their own. The text group is
// the item kind whose detail it names (1 the kind-1 details, 2 the kind-2 ones, 4 the kind-4 ones).
class ItemTextRecord final : public MasterRecordOf<ItemTextRecord> {
public:
    static constexpr RecordLayout kLayout{
        "ItemTextRecord",
        TableId::ItemText,
        4,
        3,
        "int 0-3, text 0-2",
        "int 1 textGroup, int 3 detailId, text 0 nameKey, text 1 secondKey, "
        "text 2 descriptionKey"};

    std::int32_t GetTextGroup() const { return GetInt01(); }
    std::int32_t GetDetailId() const { return GetInt03(); }
    const std::string& GetNameKey() const { return GetString0(); }
    const std::string& GetSecondKey() const { return GetString1(); }
    const std::string& GetDescriptionKey() const { return GetString2(); }
};

}  // namespace game
