#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An ability performed by commands, items and gear: action kind, cost and targeting.
class AbilityRecord final : public MasterRecordOf<AbilityRecord> {
public:
    static constexpr RecordLayout kLayout{"AbilityRecord",
                                          TableId::Ability,
                                          37,
                                          1,
                                          "int 0-33, text 0, int 34-36",
                                          "int 2 costPool, int 4 actionKind, int 7 targetSide, int 8 cost, "
                                          "int 18 targetScope, int 25 effectId, int 30 price"};

    // The column of the ability's effect set (the effect set table's id), read as a command record's too.
    static constexpr int kEffectSetColumn = 29;

    std::int32_t GetCostPool() const { return GetInt02(); }
    std::int32_t GetActionKind() const { return GetInt04(); }
    std::int32_t GetTargetSide() const { return GetInt07(); }
    // The cost as the table stores it.
    std::int32_t GetStoredCost() const { return GetInt08(); }
    // The cost charged: the stored cost, unless the variant's provider in the hub's PartyHookE slot
    // (RecordValueSelectorHook) answers another for this ability.
    std::int32_t GetCost() const;
    std::int32_t GetTargetScope() const { return GetInt18(); }
    std::int32_t GetEffectId() const { return GetInt25(); }
    std::int32_t GetPrice() const { return GetInt30(); }
};

}  // namespace game
