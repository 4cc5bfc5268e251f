/*
 * Sorts a single UTF-16 unit into a category and gives a category its printable name. Of tries
 * fixed comparisons first, then scans two constant range tables through InRanges; the first match
 * decides, and a unit that matches nothing is Other. No state is kept between calls.
 */
#include "engine/ui/UnicodeCategory.h"

#include <array>

namespace eng {

namespace {

struct UnitRange {
    char16_t first;
    // Inclusive, so a single unit has first equal to last, and a range can end at 0xFFFF, where an
    // exclusive end would not fit in char16_t.
    char16_t last;
};

// The blocks and single units whose characters are mostly other symbols (arrows, technical and box-drawing
// signs, geometric shapes, dingbats, enclosed and squared CJK forms, and the like).
constexpr std::array kOtherSymbols{
    UnitRange{0x00A6, 0x00A6}, UnitRange{0x00A9, 0x00A9}, UnitRange{0x00AE, 0x00AE},
    UnitRange{0x00B0, 0x00B0}, UnitRange{0x0482, 0x0482}, UnitRange{0x2100, 0x2101},
    UnitRange{0x2103, 0x2106}, UnitRange{0x2108, 0x2109}, UnitRange{0x2116, 0x2117},
    UnitRange{0x211E, 0x2123}, UnitRange{0x2195, 0x2199}, UnitRange{0x219C, 0x219F},
    UnitRange{0x21A1, 0x21A2}, UnitRange{0x21A4, 0x21A5}, UnitRange{0x21A7, 0x21AD},
    UnitRange{0x21AF, 0x21CD}, UnitRange{0x21D0, 0x21D1}, UnitRange{0x21D3, 0x21D3},
    UnitRange{0x21D5, 0x21F3}, UnitRange{0x2300, 0x2307}, UnitRange{0x230C, 0x231F},
    UnitRange{0x2322, 0x2328}, UnitRange{0x232B, 0x237B}, UnitRange{0x237D, 0x239A},
    UnitRange{0x23B4, 0x23DB}, UnitRange{0x23E2, 0x23FF}, UnitRange{0x2400, 0x2426},
    UnitRange{0x2440, 0x244A}, UnitRange{0x249C, 0x24E9}, UnitRange{0x2500, 0x25B6},
    UnitRange{0x25B8, 0x25C0}, UnitRange{0x25C2, 0x25F7}, UnitRange{0x2600, 0x266E},
    UnitRange{0x2670, 0x2767}, UnitRange{0x2794, 0x27BF}, UnitRange{0x2800, 0x28FF},
    UnitRange{0x2B00, 0x2B2F}, UnitRange{0x2B45, 0x2B46}, UnitRange{0x2B4D, 0x2B73},
    UnitRange{0x2E80, 0x2EF3}, UnitRange{0x2F00, 0x2FD5}, UnitRange{0x3004, 0x3004},
    UnitRange{0x3012, 0x3013}, UnitRange{0x3020, 0x3020}, UnitRange{0x3190, 0x3191},
    UnitRange{0x3196, 0x319F}, UnitRange{0x31C0, 0x31E3}, UnitRange{0x3200, 0x321E},
    UnitRange{0x322A, 0x3247}, UnitRange{0x3250, 0x3250}, UnitRange{0x3260, 0x327F},
    UnitRange{0x328A, 0x32B0}, UnitRange{0x32C0, 0x33FF}, UnitRange{0x4DC0, 0x4DFF},
    UnitRange{0xFFE4, 0xFFE4}, UnitRange{0xFFE8, 0xFFE8}, UnitRange{0xFFED, 0xFFEE},
    UnitRange{0xFFFC, 0xFFFD},
};

// Units no character is assigned to: the noncharacters and the gaps between blocks the texts could meet.
constexpr std::array kUnassigned{
    UnitRange{0x0378, 0x0379}, UnitRange{0x0380, 0x0383}, UnitRange{0x038B, 0x038B},
    UnitRange{0x038D, 0x038D}, UnitRange{0x03A2, 0x03A2}, UnitRange{0x0530, 0x0530},
    UnitRange{0x0E3B, 0x0E3E}, UnitRange{0x0E5C, 0x0E80}, UnitRange{0x2065, 0x2065},
    UnitRange{0x2072, 0x2073}, UnitRange{0x208F, 0x208F}, UnitRange{0x2B74, 0x2B75},
    UnitRange{0x2FD6, 0x2FEF}, UnitRange{0x3040, 0x3040}, UnitRange{0x3097, 0x3098},
    UnitRange{0x3100, 0x3104}, UnitRange{0xD7A4, 0xD7AF}, UnitRange{0xFDD0, 0xFDEF},
    UnitRange{0xFFEF, 0xFFF8}, UnitRange{0xFFFE, 0xFFFF},
};

template <std::size_t N>
bool InRanges(const std::array<UnitRange, N>& ranges, char16_t unit) {
    // A linear scan, so the table need not be sorted. Gaps between entries matter: 0x25B7 lies
    // between the ranges ending at 0x25B6 and starting at 0x25B8, so kOtherSymbols does not take
    // it and Of answers Other.
    for (const UnitRange& range : ranges)
        if (unit >= range.first && unit <= range.last)
            return true;
    return false;
}

}  // namespace

UnicodeCategory UnicodeCategories::Of(char16_t unit) {
    if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F))
        return UnicodeCategory::Control;
    // Each unit is judged alone, with no pairing: U+1F600 arrives as 0xD83D and 0xDE00, and both
    // give Surrogate.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return UnicodeCategory::Surrogate;
    if (unit >= 0xE000 && unit <= 0xF8FF)
        return UnicodeCategory::PrivateUse;
    // These ranges step around 0x2065, which kUnassigned lists, and stop at 0xFFFB because 0xFFFC
    // and 0xFFFD are in kOtherSymbols. Widening them would override the tables, which are read
    // later.
    if (unit == 0x00AD || (unit >= 0x200B && unit <= 0x200F) || (unit >= 0x202A && unit <= 0x202E) ||
        (unit >= 0x2060 && unit <= 0x2064) || (unit >= 0x2066 && unit <= 0x206F) || unit == 0xFEFF ||
        (unit >= 0xFFF9 && unit <= 0xFFFB))
        return UnicodeCategory::Format;
    if (unit == 0x20 || unit == 0xA0 || unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) ||
        unit == 0x202F || unit == 0x205F || unit == 0x3000)
        return UnicodeCategory::SpaceSeparator;
    // The two tables share no unit, so their order does not change an answer now; a unit added to
    // both would come out as Unassigned.
    if (InRanges(kUnassigned, unit))
        return UnicodeCategory::Unassigned;
    if (InRanges(kOtherSymbols, unit))
        return UnicodeCategory::OtherSymbol;
    return UnicodeCategory::Other;
}

std::string UnicodeCategories::Name(UnicodeCategory category) {
    switch (category) {
        case UnicodeCategory::Control:
            return "Control";
        case UnicodeCategory::Surrogate:
            return "Surrogate";
        // The text differs from the enumerator here, so code that compares names must look for
        // OtherNotAssigned.
        case UnicodeCategory::Unassigned:
            return "OtherNotAssigned";
        case UnicodeCategory::OtherSymbol:
            return "OtherSymbol";
        case UnicodeCategory::PrivateUse:
            return "PrivateUse";
        case UnicodeCategory::Format:
            return "Format";
        case UnicodeCategory::SpaceSeparator:
            return "SpaceSeparator";
        case UnicodeCategory::Other:
            // Leaves the switch for the final return, which also answers for a value outside the
            // enumerators.
            break;
    }
    return "Other";
}

}  // namespace eng
