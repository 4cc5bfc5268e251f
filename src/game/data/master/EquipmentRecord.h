#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// Equipment, the detail record of content kind 2: its type flags, ability, effect set and price.
class EquipmentRecord final : public MasterRecordOf<EquipmentRecord> {
public:
    static constexpr RecordLayout kLayout{"EquipmentRecord",
                                          TableId::Equipment,
                                          40,
                                          1,
                                          "int 0-39, text 0",
                                          "text 0 textKey, int 6 typeFlagsId, int 8 effectiveValueBase, int "
                                          "19 abilityId, int 20 effectSetId, int 37 price"};

    const std::string& GetTextKey() const { return GetString0(); }
    std::int32_t GetTypeFlagsId() const { return GetInt06(); }
    std::int32_t GetEffectiveValueBase() const { return GetInt08(); }
    std::int32_t GetAbilityId() const { return GetInt19(); }
    std::int32_t GetEffectSetId() const { return GetInt20(); }
    std::int32_t GetPrice() const { return GetInt37(); }

    // The base (int 8) plus the adjustment the variant's provider in the hub's PartyHookC slot
    // (RecordListHook) gives this record, never below 0.
    std::int32_t GetEffectiveValue() const;
};

}  // namespace game
