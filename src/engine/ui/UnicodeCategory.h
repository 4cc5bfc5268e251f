#pragma once

#include <string>

namespace eng {

// The Unicode general category of a UTF-16 unit, as far as the game asks: the categories a font cannot
// show (control, surrogate, unassigned, other symbol) told apart from the rest, with a few more named for
// the messages. Ranges, not the full character database: a unit of an assigned block counts as assigned.
enum class UnicodeCategory {
    Control,
    Surrogate,
    Unassigned,
    OtherSymbol,
    PrivateUse,
    Format,
    SpaceSeparator,
    // Letters, marks, numbers, punctuation and the other symbol kinds.
    Other,
};

class UnicodeCategories {
public:
    static UnicodeCategory Of(char16_t unit);
    static std::string Name(UnicodeCategory category);
};

}  // namespace eng
