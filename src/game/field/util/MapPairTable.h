#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace game {

// A fixed table of (engine layer, depth order) pairs that mark particular map planes; entry 2 is the pair of
// the masked overlay plane.
class MapPairTable {
public:
    MapPairTable() = delete;

    static const std::array<std::pair<std::int32_t, std::int32_t>, 3>& Pairs();
    // Whether (a, b) is the pair at `index`; an index outside the table is an IndexOutOfRangeException.
    static bool Matches(std::int32_t a, std::int32_t b, std::int32_t index);
};

}  // namespace game
