#pragma once

#include <cstdint>
#include <functional>

#include "game/data/master/MasterRecord.h"

namespace game {

// Master-record predicates the tables' users filter with.
struct RecordFilters {
    // True for a record whose int 2 equals the value.
    static std::function<bool(const MasterRecord&)> IsRecordColumn2Equal(std::int32_t value) {
        return [value](const MasterRecord& record) { return record.GetInt(2) == value; };
    }
};

}  // namespace game
