#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// UTF-8 text as the engine's strings see it. The engine's text indices count UTF-16 code units (a code
// point above U+FFFF takes two), so measurement and every index a text generator reports use that unit;
// game text stays UTF-8 and converts at the boundary.
class Utf8 {
public:
    // The code point starting at `pos`, which moves past it. A byte that starts no valid sequence reads as
    // U+FFFD and moves one byte on, so decoding never stalls.
    static char32_t Decode(std::string_view text, std::size_t& pos);
    // The number of UTF-16 code units of a code point (1 or 2).
    static int Utf16Units(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }
    // The UTF-16 length of the text.
    static int Utf16Length(std::string_view text);
    // The byte offset of UTF-16 index `index` (clamped to the text); an index inside a surrogate pair gives
    // the pair's start.
    static std::size_t ByteOffset(std::string_view text, int index);
    // The number of code points.
    static std::size_t CodePointCount(std::string_view text);
    // The byte offset where the code point after the one starting at `pos` starts (the text's size at the
    // end).
    static std::size_t NextOffset(std::string_view text, std::size_t pos);
    // The byte offset of the final code point's start (0 for the empty text).
    static std::size_t LastOffset(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(char32_t codePoint);
};

}  // namespace eng
