#pragma once

#include <cstdint>
#include <utility>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ListQueryClosures.h"

namespace game {

// The filters and selectors the list screens run over a master table's records keyed by id: keep the
// records of one kind (int column 4), take the records, and read a numbered pair's position. Numbering is
// ListQueryClosures::MakePair.
class RecordQueries {
public:
    // One record of a table with its id, as the screens walk a table by id.
    using Entry = std::pair<std::int32_t, const MasterRecord*>;

    static constexpr int kKindColumn = 4;

    RecordQueries() = delete;

    static const MasterRecord* ValueOf(const Entry& entry) { return entry.second; }
    // False for an entry without a record.
    static bool IsKind8(const Entry& entry) { return IsKind(entry, 8); }
    static bool IsKind40(const Entry& entry) { return IsKind(entry, 40); }
    static std::int32_t IdOf(const IdValuePair& pair) { return pair.id; }

private:
    static bool IsKind(const Entry& entry, std::int32_t kind) {
        return entry.second != nullptr && entry.second->GetInt(kKindColumn) == kind;
    }
};

}  // namespace game
