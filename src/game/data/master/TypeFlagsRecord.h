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

    // The value of type number 1 to 22.
    std::int32_t GetTypeValue(int type) const { return GetInt(type); }
};

}  // namespace game
