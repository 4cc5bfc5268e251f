/*
 * Splits a launcher settings line at its separators and turns the second and third parts into a
 * window size. Read sends both numbers through ParseWhole and settles on either the complete new
 * size or the start size, with the reason in problem. Format writes the three parts in the order
 * Read takes them.
 */
#include "game/system/debug/LauncherSettings.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace game {

std::optional<std::int32_t> LauncherSettings::ParseWhole(const std::string& part) {
    const char* first = part.data();
    const char* last = part.data() + part.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over first.
    if (first != last && *first == '+')
        ++first;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The end check refuses trailing text: "640px" stops at the 'p' and gives no value. An empty
    // part and a number beyond 32 bits fail here too.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

LauncherSettings LauncherSettings::Read(const std::string& text, std::int32_t startWidth,
                                        std::int32_t startHeight) {
    LauncherSettings settings;
    settings.width = startWidth;
    settings.height = startHeight;
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(kSeparator); at != std::string::npos; at = text.find(kSeparator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The tail after the last separator is a part as well, so parts[0] exists even for an empty
    // text.
    parts.push_back(text.substr(from));
    settings.memo = parts[0];
    // An absent part keeps the start value, but one that is present and empty, as in "memo||720",
    // fails to read.
    std::optional<std::int32_t> width = parts.size() >= 2 ? ParseWhole(parts[1]) : startWidth;
    std::optional<std::int32_t> height = parts.size() >= 3 ? ParseWhole(parts[2]) : startHeight;
    if (!width || !height) {
        // The whole size or none: a line with one good number still names a window the developer did not ask
        // for.
        settings.problem = fmt::format(
            "the settings line '{}' has a width or height that is not a whole number; "
            "the window keeps {} x {}",
            text, startWidth, startHeight);
        return settings;
    }
    settings.width = *width;
    settings.height = *height;
    return settings;
}

std::string LauncherSettings::Format(const std::string& memo, std::int32_t width, std::int32_t height) {
    return fmt::format("{}{}{}{}{}", memo, kSeparator, width, kSeparator, height);
}

}  // namespace game
