/*
 * Builds a cue name from a dotted reference: "a.b" becomes "a_b", while "a" and "a.b.c" come back
 * unchanged.
 */
#include "game/data/master/SoundRecord.h"

#include <string_view>

namespace game {

std::string SoundRecord::GetCueName() const {
    const std::string& reference = GetCueReference();
    const std::size_t dot = reference.find('.');
    // The second search starts after the first full stop.
    if (dot == std::string::npos || reference.find('.', dot + 1) != std::string::npos)
        return reference;
    const std::string_view text(reference);
    return std::string(text.substr(0, dot)) + kCueSeparator + std::string(text.substr(dot + 1));
}

}  // namespace game
