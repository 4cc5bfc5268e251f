#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ListQueryClosures.h"

namespace game {

// The filters and selectors the list screens run over a master table's records keyed by id: keep the
// records of one kind (int column 4), take the records, number them by their place in the list, find the
// numbered record of a record id and read its position. Engine objects are numbered by
// ListQueryClosures::MakePair; records, which are no engine objects, by ToIdValuePair here.
class RecordQueries {
public:
    // One record of a table with its id, as the screens walk a table by id.
    using Entry = std::pair<std::int32_t, const MasterRecord*>;

    // A record with its position in the list it was numbered in.
    struct NumberedRecord {
        std::int32_t id = 0;
        const MasterRecord* record = nullptr;
    };

    static constexpr int kKindColumn = 4;

    RecordQueries() = delete;

    static const MasterRecord* ValueOf(const Entry& entry) { return entry.second; }
    // False for an entry without a record.
    static bool IsKind8(const Entry& entry) { return IsKind(entry, 8); }
    static bool IsKind40(const Entry& entry) { return IsKind(entry, 40); }
    static std::int32_t IdOf(const IdValuePair& pair) { return pair.id; }
    static NumberedRecord ToIdValuePair(const MasterRecord* record, std::int32_t position) {
        return NumberedRecord{position, record};
    }
    static std::int32_t IdOf(const NumberedRecord& pair) { return pair.id; }
    // Whether the numbered record's id (its int column 0) is the captured one; false without a record.
    static std::function<bool(const NumberedRecord&)> MatchesRecordId(std::int32_t id) {
        return [id](const NumberedRecord& pair) {
            return pair.record != nullptr && pair.record->GetInt00() == id;
        };
    }
    // The action-choosing behaviours' record tests: int column 5 equals 494 to 501 (false for no record).
    static bool IsColumn5Equal494(const MasterRecord* record) { return IsColumn5(record, 494); }
    static bool IsColumn5Equal495(const MasterRecord* record) { return IsColumn5(record, 495); }
    static bool IsColumn5Equal496(const MasterRecord* record) { return IsColumn5(record, 496); }
    static bool IsColumn5Equal497(const MasterRecord* record) { return IsColumn5(record, 497); }
    static bool IsColumn5Equal498(const MasterRecord* record) { return IsColumn5(record, 498); }
    static bool IsColumn5Equal499(const MasterRecord* record) { return IsColumn5(record, 499); }
    static bool IsColumn5Equal500(const MasterRecord* record) { return IsColumn5(record, 500); }
    static bool IsColumn5Equal501(const MasterRecord* record) { return IsColumn5(record, 501); }

private:
    static constexpr int kBehaviourColumn = 5;

    static bool IsColumn5(const MasterRecord* record, std::int32_t value) {
        return record != nullptr && record->GetInt(kBehaviourColumn) == value;
    }
    static bool IsKind(const Entry& entry, std::int32_t kind) {
        return entry.second != nullptr && entry.second->GetInt(kKindColumn) == kind;
    }
};

}  // namespace game
