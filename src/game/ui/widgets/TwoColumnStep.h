#pragma once

#include <cstdint>

namespace game {

// The vertical step of a cursor on a list laid out in two columns (entry i in column i mod 2): a full row
// while one lies above or below, else the step that wraps (on a fresh press) into the same column at the
// other end: up from the top row to the lowest entry of the column, down from the bottom row to the top.
class TwoColumnStep {
public:
    TwoColumnStep() = delete;

    static constexpr std::int32_t kColumns = 2;

    // The page-up step from `index` over `count` entries (for a wrap: count - (step - index)).
    static std::int32_t Up(std::int32_t index, std::int32_t count);
    // The page-down step from `index` over `count` entries (for a wrap: index + step - count).
    static std::int32_t Down(std::int32_t index, std::int32_t count);
};

}  // namespace game
