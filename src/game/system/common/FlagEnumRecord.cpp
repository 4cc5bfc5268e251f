/*
 * Writes the record as one line of text, turning flags into words through FlagText and kinds into
 * names through the two helpers. For example, (true, First, High, false, true) gives
 * "FlagEnumRecord(a: True, kind a: First, kind b: High, b: False, c: True)".
 */
#include "game/system/common/FlagEnumRecord.h"

#include <fmt/format.h>

#include "game/system/common/FlagText.h"

namespace game {

namespace {
std::string KindAName(FlagEnumRecord::KindA kind) {
    switch (kind) {
        case FlagEnumRecord::KindA::None:
            return "None";
        case FlagEnumRecord::KindA::First:
            return "First";
        case FlagEnumRecord::KindA::Second:
            return "Second";
    }
    // Reached by a value cast from outside the enum, so 7 is written as "7".
    return std::to_string(static_cast<std::int32_t>(kind));
}

std::string KindBName(FlagEnumRecord::KindB kind) {
    switch (kind) {
        case FlagEnumRecord::KindB::None:
            return "None";
        case FlagEnumRecord::KindB::Low:
            return "Low";
        case FlagEnumRecord::KindB::High:
            return "High";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}
}  // namespace

std::string FlagEnumRecord::ToString() const {
    return fmt::format("FlagEnumRecord(a: {}, kind a: {}, kind b: {}, b: {}, c: {})", FlagText::Of(flagA),
                       KindAName(kindA), KindBName(kindB), FlagText::Of(flagB), FlagText::Of(flagC));
}

}  // namespace game
