/*
 * Turns the tail of a part key into a number and throws when that tail is anything but one whole
 * integer.
 */
#include "game/field/map/MapPartRef.h"

#include <charconv>

#include "engine/core/Errors.h"

namespace game {

std::int32_t MapPartRef::GetRoutineNumber() const {
    const std::size_t underscore = key.rfind('_');
    const std::string digits = underscore == std::string::npos ? std::string() : key.substr(underscore + 1);
    std::int32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [next, error] = std::from_chars(digits.data(), end, number);
    // from_chars stops at the first foreign character, so "a_12b" parses 12 but fails on next !=
    // end.
    if (digits.empty() || error != std::errc() || next != end)
        throw eng::FormatException("map routine part '" + key +
                                   "': the key does not end in an underscore and a routine number");
    return number;
}

}  // namespace game
