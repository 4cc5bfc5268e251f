/*
 * Gives a row of the enemy list group table one named getter, for the entry id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An enemy list row grouped into entries.
class EnemyListGroupRecord final : public MasterRecordOf<EnemyListGroupRecord> {
public:
    // Of the four int columns only int 2 has a name here.
    static constexpr RecordLayout kLayout{"EnemyListGroupRecord", TableId::EnemyListGroup, 4, 0, "int 0-3",
                                          "int 2 entryId"};

    std::int32_t GetEntryId() const { return GetInt02(); }
};

}  // namespace game
