/*
 * Maps the named values of an enemy row to columns of the master table, with plain getters for
 * single columns and computed column numbers for the eight drop pairs. The getters return the
 * stored values as they are; HasFlag37 alone interprets its column.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An enemy: name key, parameters, rewards, item drops and behaviour groups.
class EnemyRecord final : public MasterRecordOf<EnemyRecord> {
public:
    static constexpr RecordLayout kLayout{
        "EnemyRecord",
        TableId::Enemy,
        67,
        1,
        "int 0, text 0, int 1-66",
        "text 0 nameKey, int 3 viewKind, int 12 points, int 13 money, int 38 commandGroup, int 39 "
        "dropChance, int 61 graphicId, int 62 effectId, int 64 confusionGroup, int 65 patternGroup, int 40 "
        "drop1Item, int 41 drop1Count, int 42 drop2Item, int 43 drop2Count, int 44 drop3Item, int 45 "
        "drop3Count, int 46 drop4Item, int 47 drop4Count, int 48 drop5Item, int 49 drop5Count, int 50 "
        "drop6Item, int 51 drop6Count, int 52 drop7Item, int 53 drop7Count, int 54 drop8Item, int 55 "
        "drop8Count"};

    const std::string& GetNameKey() const { return GetString0(); }
    std::int32_t GetViewKind() const { return GetInt03(); }
    std::int32_t GetPoints() const { return GetInt12(); }
    std::int32_t GetMoney() const { return GetInt13(); }
    std::int32_t GetCommandGroup() const { return GetInt38(); }
    std::int32_t GetDropChance() const { return GetInt39(); }
    // EnemyListEntry shows this graphic when the entry's first record has no override of its own.
    std::int32_t GetGraphicId() const { return GetInt61(); }
    std::int32_t GetEffectId() const { return GetInt62(); }
    std::int32_t GetConfusionGroup() const { return GetInt64(); }
    std::int32_t GetPatternGroup() const { return GetInt65(); }
    // Drop 1 to 8: the item id and count of the drop pair.
    std::int32_t GetDropItem(int drop) const { return GetInt(38 + 2 * drop); }
    // Drop 1 reads columns 40 and 41, drop 8 columns 54 and 55. Numbering starts at 1: drop 0
    // would land on 38 and 39, the command group and the drop chance.
    std::int32_t GetDropCount(int drop) const { return GetInt(39 + 2 * drop); }

    // Only the value 1 sets the flag.
    bool HasFlag37() const { return GetInt37() == 1; }
};

}  // namespace game
