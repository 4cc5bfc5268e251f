#pragma once

#include <string>
#include <string_view>

namespace game {

// Text helpers of the game.
class StringUtil {
public:
    StringUtil() = delete;

    // Stands for "no text" in data and on screen.
    static constexpr std::string_view Placeholder = "---";

    // True for a missing or empty text and for the placeholder itself (compared byte for byte).
    static bool IsNullOrPlaceholder(std::string_view text);
    static bool IsNullOrPlaceholder(const char* text);
    // A-Z to a-z, every other byte kept: the same on every machine, whatever its locale.
    static std::string ToLowerAscii(std::string_view text);
};

}  // namespace game
