/*
 * Turns colour texts into byte colours and back. Parsing splits on the first character: '#' leads
 * to hex digits, anything else to a lookup in a fixed name table, and a text that fits neither
 * gives nullopt. The formatters write digits without '#', so a caller must put it in front before
 * parsing their output again.
 */
#include "engine/math/ColorUtility.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "engine/core/HexDigit.h"

namespace eng {

namespace {

struct Named {
    std::string_view name;
    Color32 color;
};

// Names must be lower case here, since the lookup compares them with lowercased text. "green" is
// the half-bright 0, 128, 0, unlike Color::green(), whose value is called "lime" here.
constexpr std::array<Named, 22> kNames{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};
}  // namespace

std::optional<Color32> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text.front() != '#') {
        std::string lower;
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char can hold for non-ASCII bytes.
        for (char c : text)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        for (const Named& named : kNames)
            if (named.name == lower)
                return named.color;
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    // Every digit is checked before any is converted, because the lambdas below would cast a
    // negative result to a byte unnoticed.
    for (char c : hex)
        if (HexDigitValue(c) < 0)
            return std::nullopt;
    // Multiplying by 17 repeats the digit, as 8 * 17 = 136 = 0x88, so F reaches the full 255.
    const auto short_ = [&hex](std::size_t i) {
        return static_cast<std::uint8_t>(HexDigitValue(hex[i]) * 17);
    };
    const auto long_ = [&hex](std::size_t i) {
        return static_cast<std::uint8_t>(HexDigitValue(hex[i]) * 16 + HexDigitValue(hex[i + 1]));
    };
    // The digit count alone picks the form. A lone "#" passes the loop above with no digits and is
    // turned down by the default case.
    switch (hex.size()) {
        case 3:
            return Color32{short_(0), short_(1), short_(2), 255};
        case 4:
            return Color32{short_(0), short_(1), short_(2), short_(3)};
        case 6:
            return Color32{long_(0), long_(2), long_(4), 255};
        case 8:
            return Color32{long_(0), long_(2), long_(4), long_(6)};
        default:
            return std::nullopt;
    }
}

// A float Color passed here is first clamped and rounded by Color32's constructor. Each channel is
// padded to two digits, so 10 becomes "0A".
std::string ColorUtility::ToHtmlStringRGB(const Color32& c) {
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color32& c) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace eng
