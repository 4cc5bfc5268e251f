#pragma once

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
};

}  // namespace game
