#pragma once

#include <cstdint>

namespace game {

class MasterRecord;

// The value of a record that an entry's cost and value line show: int column 8 of a record that has one
// (an ability's cost), as the variant's provider in the hub's PartyHookE slot (RecordValueSelectorHook)
// selects it; 0 for no record or a record without that column.
class RecordValueSelector {
public:
    RecordValueSelector() = delete;

    static constexpr int kValueColumn = 8;

    static std::int32_t GetValue(const MasterRecord* record);
};

}  // namespace game
