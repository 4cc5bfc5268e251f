#pragma once

#include <string>
#include <string_view>

namespace game {

// Removes fixed texts from captions: footnote marks, and the invisible characters messages may hold.
class TextCleaner {
public:
    // Every "†", then every "‡". (Callers apply it twice.)
    static std::string RemoveMarks(std::string_view text);
    // Every zero-width space, then every soft hyphen (its entity "&shy;" first, then the character).
    static std::string RemoveFixedTexts(std::string_view text);
};

}  // namespace game
