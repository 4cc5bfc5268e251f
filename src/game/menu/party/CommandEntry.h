#pragma once

#include <cstdint>

namespace game {

class MasterRecord;

// One row of a member's command menu: kind 1 a command (its record from the command table), kind 2 the fixed
// option row (no record).
struct CommandEntry {
    static constexpr std::int32_t kCommand = 1;
    static constexpr std::int32_t kOptionRow = 2;

    std::int32_t kind = 0;
    const MasterRecord* record = nullptr;
};

}  // namespace game
