#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Base64 of stored files and file names: the standard alphabet (A-Z, a-z, 0-9, '+', '/'), '=' padding,
// no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Strict: a length that is not a multiple of 4, a character outside the alphabet (white space
    // included), padding anywhere but the last one or two places, or padded bits that are not zero throw
    // eng::FormatException. The empty text decodes to no bytes.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace game
