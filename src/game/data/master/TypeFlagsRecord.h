#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// 22 per-type values (int columns 1-22) addressed by a type number 1-22; callers test for 1.
class TypeFlagsRecord final : public MasterRecordOf<TypeFlagsRecord> {
public:
    static constexpr RecordLayout kLayout{"TypeFlagsRecord", TableId::TypeFlags, 23, 0, "int 0-22", ""};

    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 22;

    // The value of type number 1 to 22.
    std::int32_t GetTypeValue(int type) const { return GetInt(type); }

    // The record's value for the type: 0 for no record and for a type outside 1 to 22 (never int 0, the
    // id), so an out-of-range progress id never reads as allowed.
    static std::int32_t GetValueByType(const TypeFlagsRecord* record, std::int32_t type) {
        if (record == nullptr || type < kFirstType || type > kLastType)
            return 0;
        return record->GetTypeValue(type);
    }
};

}  // namespace game
