/*
 * Converts between UTF-8 bytes, code points and UTF-16 indices. The counting and offset methods
 * walk the text from a character start through Decode, so they agree on where characters begin,
 * malformed bytes included; Append is the writing side, and Encode wraps it.
 */
#include "engine/ui/Utf8.h"

namespace eng {

char32_t Utf8::Decode(std::string_view text, std::size_t& pos) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read before any bounds check, so the caller must pass a pos below text.size().
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The sequence would run past the end. Only the lead byte is consumed: a text of E2 82 alone
    // gives U+FFFD twice, once for each byte.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms, such as C0 80 for zero; surrogates and values above
    // U+10FFFF are refused too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

int Utf8::Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t pos = 0; pos < text.size();)
        length += Utf16Units(Decode(text, pos));
    return length;
}

std::size_t Utf8::ByteOffset(std::string_view text, int index) {
    int units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const char32_t cp = Decode(text, next);
        units += Utf16Units(cp);
        // With U+1F600 followed by "a", indices 0 and 1 give byte 0, and index 2 gives byte 4. A
        // negative index gives 0.
        if (units > index)
            return pos;
        pos = next;
    }
    return text.size();
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        Decode(text, pos);
    return count;
}

std::size_t Utf8::NextOffset(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return text.size();
    Decode(text, pos);
    return pos;
}

// Scans from the front, so the cost grows with the text's length.
std::size_t Utf8::LastOffset(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        last = pos;
        Decode(text, pos);
    }
    return last;
}

// The size limits match Decode's minimums, so the shortest form is written: 0x20AC becomes E2 82
// AC.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(char32_t cp) {
    std::string out;
    Append(out, cp);
    return out;
}

}  // namespace eng
