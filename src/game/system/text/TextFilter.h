#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Text widths in the single-byte units of the Japanese double-byte code page, which limit the names the
// player types: a character is one unit when it is U+0000-U+0080, U+F8F0-U+F8F3 or a half-width katakana
// (U+FF61-U+FF9F), two otherwise.
class TextFilter {
public:
    static bool IsDoubleByte(char32_t character);
    static std::size_t GetByteLength(std::string_view text);
    // The longest prefix whose width stays within the limit; the first character that would pass it ends the
    // text.
    static std::string Truncate(std::string_view text, std::size_t limit);
    // The text itself when it is within the limit, else Truncate.
    static std::string TruncateIfLonger(std::string_view text, std::size_t limit);
    // The Base64 text decoded, its bytes read as UTF-8. A text that is not Base64 throws FormatException.
    static std::string DecodeBase64Utf8(std::string_view text);
};

}  // namespace game
