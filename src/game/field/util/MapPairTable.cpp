/*
 * Compares a pair of numbers with one chosen entry of a fixed table; order counts, so (0, 9) does
 * not match (9, 0).
 */
#include "game/field/util/MapPairTable.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

const std::array<std::pair<std::int32_t, std::int32_t>, 3>& MapPairTable::Pairs() {
    static const std::array<std::pair<std::int32_t, std::int32_t>, 3> pairs{{{9, 0}, {9, 1}, {9, 2}}};
    return pairs;
}

bool MapPairTable::Matches(std::int32_t a, std::int32_t b, std::int32_t index) {
    // The check precedes the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<std::int32_t>(Pairs().size()))
        throw eng::IndexOutOfRangeException("map pair table has no entry " + std::to_string(index));
    const auto& pair = Pairs()[static_cast<std::size_t>(index)];
    return pair.first == a && pair.second == b;
}

}  // namespace game
