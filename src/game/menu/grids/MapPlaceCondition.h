#pragma once

#include <cstdint>

namespace game {

// Whether a map place is shown, from two script flags. A flag variable packs a script variable's kind and
// index as kind * 256 + index; 0 or less means the place has no such flag. Shown while the show flag is
// not 0 (always without one), unless the hide flag holds 1. The hub's place rule (PlaceRuleHook) may answer
// either question for the place id in place of its flag.
struct MapPlaceCondition {
    std::int32_t placeId = 0;
    std::int32_t second = 0;
    std::int32_t showVariable = 0;
    std::int32_t hideVariable = 0;

    bool IsShown() const;
    static bool IsShown(MapPlaceCondition condition) { return condition.IsShown(); }
};

}  // namespace game
