#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The debug launcher's settings line: a free memo text, the window width and the height, joined by '|',
// the numbers in decimal. Reading it takes the memo from the first part; a width and a height that read as
// whole numbers become the window size. A width or height part that is not a whole number leaves the size
// taken at start and names the line (the launcher logs it and goes on), so a bad file never stops the
// launcher. Pure text: no file, no engine.
struct LauncherSettings {
    static constexpr char kSeparator = '|';

    std::string memo;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Set when a width or height part did not read: what to log.
    std::optional<std::string> problem;

    // The line read over the start size. Parts past the third are ignored.
    static LauncherSettings Read(const std::string& text, std::int32_t startWidth, std::int32_t startHeight);
    static std::string Format(const std::string& memo, std::int32_t width, std::int32_t height);
    // A decimal whole number filling the whole part (an optional sign, digits, inside 32 bits).
    static std::optional<std::int32_t> ParseWhole(const std::string& part);
};

}  // namespace game
