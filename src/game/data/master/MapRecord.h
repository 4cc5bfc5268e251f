#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A map: the message key of its name.
class MapRecord final : public MasterRecordOf<MapRecord> {
public:
    static constexpr RecordLayout kLayout{"MapRecord", TableId::Map,      2,
                                          1,           "int 0-1, text 0", "text 0 nameKey"};

    const std::string& GetNameKey() const { return GetString0(); }
};

}  // namespace game
