/*
 * Shifts a UTF-16 text unit by unit into a new string of the same length.
 */
#include "game/core/common/CharacterShift.h"

namespace game {

std::optional<std::u16string> CharacterShift::Apply(std::u16string_view text) {
    if (text.empty())
        return std::nullopt;
    std::u16string shifted;
    shifted.reserve(text.size());
    // The sum is formed as an int and the cast keeps its low 16 bits: 65533 + 7 = 65540 becomes 4.
    for (const char16_t unit : text)
        shifted.push_back(static_cast<char16_t>(static_cast<std::uint16_t>(unit + kOffset)));
    return shifted;
}

}  // namespace game
