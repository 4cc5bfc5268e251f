/*
 * Converts between bytes and Base64 text by moving groups of 24 bits through one integer: three
 * bytes on one side, four 6-bit characters on the other. Decode uses a table built at compile time
 * from the same alphabet that Encode indexes, so the two directions cannot drift apart. Input that
 * breaks the format ends in Fail, which throws.
 */
#include "game/system/storage/Base64.h"

#include <array>

#include "engine/core/Errors.h"

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character code to its 6-bit value, with -1 for codes outside the alphabet. '=' is one of
// those, which is how Decode rejects misplaced padding.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

[[noreturn]] void Fail(const std::string& what) {
    throw eng::FormatException("Base64: " + what);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over fills two characters, the second padded with zero bits: 0x4D splits into
    // 19 and 16, giving "TQ==".
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        Fail("the text is " + std::to_string(text.size()) + " characters long, not a multiple of 4");
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so looking at the last but one stays in
    // range.
    if (!text.empty() && text.back() == '=')
        padding = (text[text.size() - 2] == '=') ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataChars = text.size() - padding;
    std::uint32_t acc = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::int8_t v = kDecode[c];
        if (v < 0)
            Fail("invalid character code " + std::to_string(c) + " at position " + std::to_string(i));
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        // Each fourth character completes 24 bits; the casts keep the low 8 bits of each shift.
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(acc >> 16));
            out.push_back(static_cast<std::uint8_t>(acc >> 8));
            out.push_back(static_cast<std::uint8_t>(acc));
            acc = 0;
        }
    }
    if (padding == 1) {
        // Three characters carry 18 bits: two bytes and two unused bits, which must be zero.
        if ((acc & 0x3) != 0)
            Fail("non-zero bits before the padding at the end");
        out.push_back(static_cast<std::uint8_t>(acc >> 10));
        out.push_back(static_cast<std::uint8_t>(acc >> 2));
    } else if (padding == 2) {
        // Two characters carry 12 bits, one byte and four unused bits. "TQ==" leaves 1232, whose
        // low four bits are zero, and 1232 >> 4 is 0x4D; "TR==" leaves 1233 and is rejected.
        if ((acc & 0xf) != 0)
            Fail("non-zero bits before the padding at the end");
        out.push_back(static_cast<std::uint8_t>(acc >> 4));
    }
    return out;
}

}  // namespace game
