#pragma once

#include <cstdint>

namespace game {

class GrowthRecord;
class OwnedCharacter;

// Growth from one growth record: two seeded rolls over a column range of the record, and the fixed gains
// its columns add to a character's base values. The rolls reseed the engine's global generator, so every
// later draw follows from the seed too. Main thread only.
class GrowthRules {
public:
    GrowthRules() = delete;

    // A value from int 4 to int 5 (the first roll) or int 6 to int 7 (the second), both ends included.
    static std::int32_t RollFirstGain(const GrowthRecord& record, std::int32_t seed);
    static std::int32_t RollSecondGain(const GrowthRecord& record, std::int32_t seed);
    // Adds ints 9 to 15 to the values of kinds 4, 5, 6, 8, 9, 14 and 15, and ints 17 and 18 to those of
    // kinds 16 and 13, kept as the member's permanent bonuses (what a save keeps of its parameters). Nothing
    // is clamped here: the parameter formulas clamp on reading, so a negative column lowers a value. A
    // character without parameters is a NullReferenceException.
    static void AddFixedGains(const GrowthRecord& record, OwnedCharacter& character);
    static void AddExtraGains(const GrowthRecord& record, OwnedCharacter& character);
};

}  // namespace game
