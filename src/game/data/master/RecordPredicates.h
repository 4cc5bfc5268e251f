#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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

    // A candidate whose int column equals an int column of the captured record; false when either record
    // is missing (a master id the tables lack matches nothing).
    static std::function<bool(const MasterRecord*)> ColumnEqualsColumnOf(std::size_t candidateColumn,
                                                                         const MasterRecord* captured,
                                                                         std::size_t capturedColumn) {
        return [candidateColumn, captured, capturedColumn](const MasterRecord* candidate) {
            return candidate != nullptr && captured != nullptr &&
                   candidate->GetInt(candidateColumn) == captured->GetInt(capturedColumn);
        };
    }
    static std::function<bool(const MasterRecord*)> Column1EqualsColumn7Of(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(1, captured, 7);
    }
    static std::function<bool(const MasterRecord*)> Column1EqualsColumn4Of(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(1, captured, 4);
    }
    static std::function<bool(const MasterRecord*)> Column2EqualsIdOf(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(2, captured, 0);
    }
    static std::function<bool(const MasterRecord*)> Column3EqualsColumn1Of(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(3, captured, 1);
    }
    static std::function<bool(const MasterRecord*)> SameIdAs(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(0, captured, 0);
    }
    static std::function<bool(const MasterRecord*)> Column1EqualsColumn17Of(const MasterRecord* captured) {
        return ColumnEqualsColumnOf(1, captured, 17);
    }
    // The candidate's int column 1 is the integer; false without a record.
    static std::function<bool(const MasterRecord*)> Column1Equals(std::int32_t value) {
        return [value](const MasterRecord* candidate) {
            return candidate != nullptr && candidate->GetInt(1) == value;
        };
    }
    // The candidate's string column 0 is the text; false without a record.
    static std::function<bool(const MasterRecord*)> String0Is(std::string text) {
        return [text = std::move(text)](const MasterRecord* candidate) {
            return candidate != nullptr && candidate->GetString0() == text;
        };
    }
    // The record id is the integer; false without a record.
    static std::function<bool(const MasterRecord*)> IdIs(std::int32_t id) {
        return [id](const MasterRecord* candidate) { return IdEquals(candidate, id); };
    }
    // The value of a key/value pair.
    template <class Pair>
    static auto PairValue(const Pair& pair) {
        return pair.second;
    }
    // Whether int column 1 is non-zero, stored in flag and answered.
    static bool FlagFromColumn1(const MasterRecord& record, bool& flag) {
        flag = record.GetInt(1) != 0;
        return flag;
    }
};

}  // namespace game
