#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"

namespace game {

// Small tests over master records and values, for walks that pick elements.
class RecordPredicates {
public:
    RecordPredicates() = delete;

    // The record's id (int column 0) equals the id; false without a record.
    static bool IdEquals(const MasterRecord* record, std::int32_t id) {
        return record != nullptr && record->GetId() == id;
    }
    static bool ValueEquals(std::int32_t wanted, std::int32_t value) { return wanted == value; }
    // Whether int column 1 is non-zero, stored in flag and answered.
    static bool FlagFromColumn1(const MasterRecord& record, bool& flag) {
        flag = record.GetInt(1) != 0;
        return flag;
    }
};

}  // namespace game
