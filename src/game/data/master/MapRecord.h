#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A map: the group of the locations (field maps) that make up one place. Text 0 is the message key of its
// name; int 1 the collision switch of its maps (non-zero changes how their collision and remap data are
// read).
class MapRecord final : public MasterRecordOf<MapRecord> {
public:
    static constexpr RecordLayout kLayout{"MapRecord", TableId::Map,      2,
                                          1,           "int 0-1, text 0", "text 0 nameKey"};

    const std::string& GetNameKey() const { return GetString0(); }
    std::int32_t GetCollisionSwitch() const { return GetInt01(); }
};

}  // namespace game
