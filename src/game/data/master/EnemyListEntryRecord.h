/*
 * Names three of the seven int columns of an enemy list row and reads them through the record
 * base's column getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An entry of the enemy list: enemy id, condition and graphic override.
class EnemyListEntryRecord final : public MasterRecordOf<EnemyListEntryRecord> {
public:
    static constexpr RecordLayout kLayout{"EnemyListEntryRecord",
                                          TableId::EnemyListEntry,
                                          7,
                                          0,
                                          "int 0-6",
                                          "int 1 enemyId, int 3 condition, int 4 graphicOverride"};

    std::int32_t GetEnemyId() const { return GetInt01(); }
    std::int32_t GetCondition() const { return GetInt03(); }
    // 0 means no override: EnemyListEntry then takes the graphic of the enemy whose id equals
    // GetEnemyId().
    std::int32_t GetGraphicOverride() const { return GetInt04(); }
};

}  // namespace game
