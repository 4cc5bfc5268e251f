/*
 * Gives typed access to one row of the constant table, whose key is text 0 and whose numbers are
 * int 1 and int 2. The key is text, so reading by name needs a separate lookup built over these
 * records.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A named game constant: its key, value and second value (read through GameConstants).
class GameConstantRecord final : public MasterRecordOf<GameConstantRecord> {
public:
    // The counts 3 and 1 cover int 0 to 2 and text 0, the columns the getters below read from.
    static constexpr RecordLayout kLayout{"GameConstantRecord",
                                          TableId::GameConstant,
                                          3,
                                          1,
                                          "int 0, text 0, int 1-2",
                                          "text 0 key, int 1 value, int 2 value2"};

    const std::string& GetKey() const { return GetString0(); }
    std::int32_t GetValue() const { return GetInt01(); }
    std::int32_t GetValue2() const { return GetInt02(); }
};

}  // namespace game
