/*
 * Reads an event's texts by numbers that start at 1, while the array starts at 0.
 */
#include "game/core/mapfile/MapEventEntry.h"

#include "engine/core/Errors.h"

namespace game {

const std::string& MapEventEntry::GetText(std::size_t n) const {
    if (n < 1 || n > kTextCount)
        throw eng::ArgumentOutOfRangeException("MapEventEntry has texts 1 to 9, not " + std::to_string(n));
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const std::optional<std::string>& text = texts[n - 1];
    return text ? *text : none;
}

}  // namespace game
