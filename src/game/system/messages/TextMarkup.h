#pragma once

#include <string>
#include <string_view>

namespace game {

// The rich-text markup of display texts.
class TextMarkup {
public:
    // The text without its markup tags: every "<...>" span that holds no further "<" or ">" is removed
    // ("<color=#ff0000>Ada</color>" gives "Ada"); a lone "<" or ">" stays.
    static std::string StripTags(std::string_view text);
    // The first such tag of the text ("<b>" of "a<b>c</b>"); empty when the text holds none.
    static std::string GetTagRegex(std::string_view text);
    // The text with every occurrence of its first tag removed (other tags stay).
    static std::string RemoveFirstTagKind(std::string_view text);
};

}  // namespace game
