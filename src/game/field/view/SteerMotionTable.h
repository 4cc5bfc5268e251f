#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The motions a steered vehicle shows, by how it tilts and turns: row 0, 1, 2 = tilting with up input,
// level, tilting with down input; column 0, 1, 2 = turning with left input, straight, turning with right
// input. [1][1] is the level, straight motion. The names are motions of the vehicle's animation set.
class SteerMotionTable {
public:
    static constexpr std::int32_t kSize = 3;

    // The motion of the row and column; an index error naming both off the table.
    static const std::string& Get(std::int32_t row, std::int32_t column);

private:
    static const std::array<std::array<std::string, kSize>, kSize>& Names();
};

}  // namespace game
