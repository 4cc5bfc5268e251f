#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CharacterParameter;
class MasterRecord;

// The tests a calculation entry runs before its formula; a failed one reports a miss. An ability whose key
// text begins with the level prefix hits only targets whose level its number divides (the money-digit key
// divides by the units digit of the party's money); a warded ability misses a target holding condition 409.
// The prefix, the money-digit key (rule texts 3 and 4) and the warded abilities (rule set 4) are game data.
class CalcPreCheck {
public:
    static constexpr std::int32_t kLevelPrefixText = 3;
    static constexpr std::int32_t kMoneyDigitKeyText = 4;
    static constexpr std::int32_t kWardedAbilitySet = 4;
    static constexpr std::int32_t kWardConditionId = 409;

    CalcPreCheck() = delete;

    static std::vector<std::int32_t> WardedAbilities();

    // The key text (text 0) begins with the level prefix; never without an ability or with no prefix given.
    static bool IsLevelMultipleAbility(const MasterRecord* ability);
    // Whether the target's level is a multiple of the ability's divisor. No target, a divisor of 0, or a key
    // whose number does not read (written to the battle log, naming the ability) fail, so the entry misses.
    static bool PassesLevelMultiple(const MasterRecord* ability, const CharacterParameter* target);
    static bool IsWardedByTarget(const MasterRecord* ability, CharacterParameter* target);

    // The divisor a level-multiple key names after the prefix: a decimal number with an optional sign (white
    // space around it allowed); none when the rest does not read as one.
    static std::optional<std::int32_t> ParseDivisor(std::string_view key, std::string_view prefix);
    // Writes a warning, naming the ability, for every level-multiple ability whose key names no divisor;
    // answers how many there were. Start-up runs it once master data has loaded.
    static std::int32_t ReportMalformedLevelKeys();
};

}  // namespace game
