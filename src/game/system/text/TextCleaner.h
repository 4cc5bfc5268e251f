#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// Removes fixed texts from captions: footnote marks, and the invisible characters messages may hold.
class TextCleaner {
public:
    // Every "†", then every "‡". (Callers apply it twice.)
    static std::string RemoveMarks(std::string_view text);
    // The fixed texts RemoveFixedTexts removes, in its order: the zero-width space, then the soft hyphen in
    // both the forms the markup normalisation reads and writes (its entity, then the character).
    static constexpr std::array<std::string_view, 3> kFixedTexts{"\xE2\x80\x8B", "&shy;", "\xC2\xAD"};

    // Every zero-width space, then every soft hyphen (its entity "&shy;" first, then the character).
    static std::string RemoveFixedTexts(std::string_view text);
};

}  // namespace game
