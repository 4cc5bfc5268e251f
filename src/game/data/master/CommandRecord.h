/*
 * Gives typed read access to one row of the command table, each named getter forwarding to a
 * numbered column getter of the record base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A battle command: its name key and the ability it performs.
class CommandRecord final : public MasterRecordOf<CommandRecord> {
public:
    // The 20 and the 3 match the column lists: ints 0 to 19 and texts 0 to 2.
    static constexpr RecordLayout kLayout{"CommandRecord",
                                          TableId::Command,
                                          20,
                                          3,
                                          "int 0-1, text 0-2, int 2-19",
                                          "text 0 nameKey, int 7 contentFlag, int 8 abilityId"};

    const std::string& GetNameKey() const { return GetString0(); }
    std::int32_t GetContentFlag() const { return GetInt07(); }
    std::int32_t GetAbilityId() const { return GetInt08(); }
};

}  // namespace game
