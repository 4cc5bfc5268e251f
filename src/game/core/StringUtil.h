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
    // Whether two short names are the same text: the length and the first byte are compared in place before
    // the whole, so a scan of a table of names calls no comparison for most of them.
    static constexpr bool IsSameName(std::string_view a, std::string_view b) {
        return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
    }
};

}  // namespace game
