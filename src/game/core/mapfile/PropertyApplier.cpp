/*
 * Turns the text of map file properties into typed values and matches property names against a
 * filter. Apply in the header splits the filter first, then for each property strips the name,
 * finds the setter and only then converts the text. Text that does not read gives nothing instead
 * of throwing.
 */
#include "game/core/mapfile/PropertyApplier.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Errors.h"

namespace game {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Reads the two characters at the offset in base 16; both must exist, which ParseColor ensures
// with its length check.
std::optional<int> HexPair(std::string_view text, std::size_t at) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc() || end != first + 2)
        return std::nullopt;
    return value;
}
}  // namespace

std::optional<eng::Color> PropertyApplier::ParseColor(std::string_view text) {
    if (text.size() != 9 || text[0] != '#')
        return std::nullopt;
    const std::optional<int> a = HexPair(text, 1);
    const std::optional<int> r = HexPair(text, 3);
    const std::optional<int> g = HexPair(text, 5);
    const std::optional<int> b = HexPair(text, 7);
    if (!a || !r || !g || !b)
        return std::nullopt;
    // The text has alpha first but the colour takes it last: "#80FF0000" gives red 1, green 0,
    // blue 0 and alpha 128 / 255, about 0.5.
    return eng::Color(*r / 255.0f, *g / 255.0f, *b / 255.0f, *a / 255.0f);
}

std::optional<PropertyValue> PropertyApplier::Convert(const MapProperty& property) {
    const std::string& text = property.value;
    if (property.type == "int") {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up, so "12px" is refused, as is 2147483648, which does not
        // fit 32 bits.
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return PropertyValue(value);
    }
    if (property.type == "string")
        return PropertyValue(text);
    if (property.type == "bool") {
        if (EqualsIgnoreCase(text, "true"))
            return PropertyValue(true);
        if (EqualsIgnoreCase(text, "false"))
            return PropertyValue(false);
        return std::nullopt;
    }
    if (property.type == "float") {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return PropertyValue(value);
    }
    if (property.type == "color") {
        const std::optional<eng::Color> color = ParseColor(text);
        if (!color.has_value())
            return std::nullopt;
        return PropertyValue(*color);
    }
    return std::nullopt;
}

// An empty filter leaves both parts as they were; Apply passes empty strings, so names then match
// whole. The first '%' divides, and a second one belongs to the suffix.
void PropertyApplier::SplitFilter(std::string_view filter, std::string& prefix, std::string& suffix) {
    if (filter.empty())
        return;
    const std::size_t mark = filter.find('%');
    if (mark == std::string_view::npos)
        throw eng::ArgumentException("property filter '" + std::string(filter) + "' has no '%'");
    prefix = std::string(filter.substr(0, mark));
    suffix = std::string(filter.substr(mark + 1));
}

bool PropertyApplier::StripName(const std::string& name, const std::string& prefix, const std::string& suffix,
                                std::string& stripped) {
    if (name.empty())
        return false;
    std::string rest = name;
    // The prefix goes before the suffix is looked for, so the two cannot overlap: with "ab%bc" the
    // name "abc" leaves "c" and is refused, while "abxbc" gives "x".
    if (!prefix.empty()) {
        if (rest.compare(0, prefix.size(), prefix) != 0)
            return false;
        rest.erase(0, prefix.size());
    }
    if (!suffix.empty()) {
        const std::size_t at = rest.rfind(suffix);
        if (at == std::string::npos || at + suffix.size() != rest.size())
            return false;
        rest.erase(at);
    }
    stripped = std::move(rest);
    return true;
}

}  // namespace game
