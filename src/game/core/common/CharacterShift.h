#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A text with one fixed offset added to each UTF-16 code unit, kept to 16 bits, so the shift wraps round
// at 65536. It works on UTF-16 text because a shifted unit may fall among the surrogates, which UTF-8
// cannot hold alone.
class CharacterShift {
public:
    CharacterShift() = delete;

    static constexpr std::uint16_t kOffset = 7;

    // None for the empty text, not the empty text.
    static std::optional<std::u16string> Apply(std::u16string_view text);
};

}  // namespace game
