#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A named recolour of a character's material: per pair of keys (the character's graphics group and id), the
// colours its shader swaps (list A's i-th colour for list B's). Colour channels are 0 to 255.
struct RecolourDefinition {
    struct ColourEntry {
        std::int32_t red = 0;
        std::int32_t green = 0;
        std::int32_t blue = 0;
    };
    struct ColourSet {
        std::int32_t firstKey = 0;
        std::int32_t secondKey = 0;
        std::vector<ColourEntry> listA;
        std::vector<ColourEntry> listB;
    };

    std::string name;
    std::vector<ColourSet> colourSets;
};

}  // namespace game
