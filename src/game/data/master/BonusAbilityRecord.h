#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// The game's own table beside the numbered ones, registered after the catalogue's.
inline constexpr TableId kBonusAbilityTable = static_cast<TableId>(124);

// One member of a bonus ability set: the learned abilities that count for a parameter bonus of build
// variant 6 (set 2 the maximum HP's percentage, set 3 the maximum MP's, set 13 the flat kind-13 sum). A
// set's members are its rows in file order.
class BonusAbilityRecord final : public MasterRecordOf<BonusAbilityRecord> {
public:
    static constexpr RecordLayout kLayout{"BonusAbilityRecord",          kBonusAbilityTable, 3, 0, "int 0-2",
                                          "int 1 setId, int 2 abilityId"};

    std::int32_t GetSetId() const { return GetInt01(); }
    std::int32_t GetAbilityId() const { return GetInt02(); }
};

}  // namespace game
