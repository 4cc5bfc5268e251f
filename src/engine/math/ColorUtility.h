#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace eng {

// The engine's HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case,
// alpha opaque when not given) and the colour names red, cyan, blue, darkblue, lightblue, purple, yellow,
// lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua and
// magenta (case ignored).
class ColorUtility {
public:
    static std::optional<Color32> TryParseHtmlString(std::string_view text);
    // "RRGGBB" and "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color32& color);
    static std::string ToHtmlStringRGBA(const Color32& color);
};

}  // namespace eng
