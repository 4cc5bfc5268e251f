#pragma once

#include <cstdint>

namespace game {

// What an item-take roll answers: the value (always 0), the target's item slot taken (1 to 3 after a
// success, 0 after a failure) and the code (0 success, -1 failure).
struct ItemTakeResult {
    static constexpr std::int32_t kTaken = 0;
    static constexpr std::int32_t kFailed = -1;

    std::int32_t Value = 0;
    std::int32_t Slot = 0;
    std::int32_t Code = kFailed;
};

}  // namespace game
