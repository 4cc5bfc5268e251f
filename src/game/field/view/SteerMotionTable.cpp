/*
 * Looks up a motion name by row and column in a fixed 3 by 3 table, checking both indices before
 * they reach the array.
 */
#include "game/field/view/SteerMotionTable.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

const std::array<std::array<std::string, SteerMotionTable::kSize>, SteerMotionTable::kSize>&
SteerMotionTable::Names() {
    // Made once, when the table is first used.
    static const std::array<std::array<std::string, kSize>, kSize> names{{
        {"rise_left", "rise", "rise_right"},
        {"turn_left", "level", "turn_right"},
        {"dive_left", "dive", "dive_right"},
    }};
    return names;
}

const std::string& SteerMotionTable::Get(std::int32_t row, std::int32_t column) {
    // The signed indices are checked before the casts, where -1 would become a huge size_t; [0, 2]
    // passes and gives rise_right.
    if (row < 0 || row >= kSize || column < 0 || column >= kSize)
        throw eng::IndexOutOfRangeException(
            fmt::format("The steer motion table has no entry [{}, {}]", row, column));
    return Names()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

}  // namespace game
