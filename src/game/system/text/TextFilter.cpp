/*
 * Measures and cuts UTF-8 text by display units of one or two per character, and decodes Base64
 * into text.
 */
#include "game/system/text/TextFilter.h"

#include <cstdint>
#include <vector>

#include "engine/ui/Utf8.h"
#include "game/system/storage/Base64.h"

namespace game {

bool TextFilter::IsDoubleByte(char32_t c) {
    const bool single = c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F);
    return !single;
}

std::size_t TextFilter::GetByteLength(std::string_view text) {
    std::size_t width = 0;
    // Decode moves pos past the character it reads, which is what ends the loop.
    for (std::size_t pos = 0; pos < text.size();)
        width += IsDoubleByte(eng::Utf8::Decode(text, pos)) ? 2 : 1;
    return width;
}

std::string TextFilter::Truncate(std::string_view text, std::size_t limit) {
    std::size_t width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Decoding through a copy keeps pos before a character that does not fit, so none is
        // split.
        std::size_t next = pos;
        const std::size_t units = IsDoubleByte(eng::Utf8::Decode(text, next)) ? 2 : 1;
        // With limit 2, "aあb" gives "a": the wide character would make 3, and the later "b" is not
        // tried.
        if (width + units > limit)
            break;
        width += units;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

std::string TextFilter::TruncateIfLonger(std::string_view text, std::size_t limit) {
    return GetByteLength(text) <= limit ? std::string(text) : Truncate(text, limit);
}

std::string TextFilter::DecodeBase64Utf8(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(text);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace game
