#pragma once

#include <cstdint>
#include <vector>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// Four values of a field map graphics object, grouped by a group number (int 1): the map object copies
// int 0, 2, 3 and 4 of every record of its own group.
class Table67Record final : public MasterRecordOf<Table67Record> {
public:
    static constexpr RecordLayout kLayout{"Table67Record", TableId::Table67, 5, 0, "int 0-4", ""};

    std::int32_t GetGroup() const { return GetInt01(); }

    // The records whose group is `group`, in table order; a new list on every call, empty for a group no
    // record has. InvalidOperationException while the table has not loaded.
    static std::vector<const Table67Record*> ListByGroup(std::int32_t group);
};

}  // namespace game
