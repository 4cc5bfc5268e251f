#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/formulas/DamageInfo.h"
#include "game/battle/formulas/PhysicalAttackInput.h"

namespace game {

class CharacterParameter;

// One calculation: the battle rules create one per request, run the pre-checks (CalcPreCheck) and call
// one formula, which narrates its steps into the battle log. It carries the hit rate of the calculation
// (0 to 255: every write stores at most 255, a negative rate stays) and two roll overrides set by name.
// The condition tables of the formulas are game data (RuleDataTables sets 5 to 8); the power conditions are
// the rules' own. Every random number comes from the seeded generator (RandomUtil); the arithmetic is 32-bit
// with silent wrap (WrapMath).
class DamageCalculator {
public:
    using IdList = std::vector<std::int32_t>;
    using ConditionList = DamageInfo::ConditionList;

    static constexpr std::int32_t kRateUpSet = 5;
    static constexpr std::int32_t kRateDownSet = 6;
    static constexpr std::int32_t kPhysicalSureHitSet = 7;
    static constexpr std::int32_t kSureHitSet = 8;
    // The rule texts: the two roll-flag names, the two roll-value names, and the command keys of a
    // percentage damage and of a certain critical.
    static constexpr std::int32_t kRollFlagOneText = 7;
    static constexpr std::int32_t kRollFlagTwoText = 8;
    static constexpr std::int32_t kRollValueOneText = 9;
    static constexpr std::int32_t kRollValueTwoText = 10;
    static constexpr std::int32_t kPercentageKeyText = 5;
    static constexpr std::int32_t kAlwaysCriticalKeyText = 6;
    static constexpr std::int32_t kMaxRate = 255;
    static constexpr std::int32_t kDamageLimit = 9999;

    static IdList RateUpConditions();
    static IdList RateDownConditions();
    static IdList PhysicalSureHitConditions();
    static IdList SureHitConditions();
    // An attacker holding one deals double damage; a target holding one takes half.
    static const IdList& PowerConditions();

    void SetRate(std::int32_t value);
    std::int32_t GetRate() const { return rate_; }
    // A name that is neither fixed name changes nothing.
    void SetRollFlag(std::string_view name, bool value);
    void SetRollValue(std::string_view name, std::int32_t value);
    bool GetRollFlagOne() const { return rollFlagOne_; }
    bool GetRollFlagTwo() const { return rollFlagTwo_; }
    std::int32_t GetRollValueOne() const { return rollValueOne_; }
    std::int32_t GetRollValueTwo() const { return rollValueTwo_; }

    // A line of the calculation's trace, into the battle log.
    void Log(std::string_view line) const;

    // One physical attack on one target: hit or miss, the damage (or healing), a critical, the conditions
    // the hit inflicts. Actor and target are required (an ArgumentNullException naming the operation and the
    // command otherwise). Draws, in this order and only where the attack gets that far: the dice, the
    // strength (0..7), the spread (0..31), the hit (0..255), the MP-critical cost (0..10), the critical
    // (0..99) and the added conditions (0..15).
    DamageInfo CalcPhysicalAttack(const PhysicalAttackInput& input);

    // --- the physical attack's arithmetic, each step alone --------------------------------------------
    // A foe's base damage: (strength + 4 x power) x level^2 / 256, in single precision.
    static std::int32_t EnemyBaseDamage(std::int32_t strength, std::int32_t power, std::int32_t level);
    // A party member's: level^2 x (strength + power) / 256 x 1.5, kept below 65536, plus power; single
    // precision, in that order.
    static std::int32_t PartyBaseDamage(std::int32_t strength, std::int32_t power, std::int32_t level);
    // The random spread of a roll f (224..255): the damage x f / 256, its low byte and the rest apart.
    static std::int32_t Spread(std::int32_t damage, std::int32_t f);
    // The hit threshold of a rate against an evasion, and the roll (0..99) of a raw draw 0..255: the attack
    // hits when the roll lies below the threshold.
    static std::int32_t HitThreshold(std::int32_t rate, std::int32_t evasion);
    static std::int32_t HitRoll(std::int32_t raw);
    // What is left of the damage after the target's defence (0..255): at least 1 for a positive damage.
    static std::int32_t AfterDefense(std::int32_t damage, std::int32_t defense);
    // Adds the first condition record of the condition id to the list with one chance in n, unless the
    // target is immune to it (logged) or its effect set refuses it; answers the list.
    ConditionList& TryAddCondition(std::int32_t chanceDenominator, CharacterParameter& target,
                                   std::int32_t conditionId, ConditionList& conditions);

private:
    bool rollFlagOne_ = false;
    bool rollFlagTwo_ = false;
    std::int32_t rollValueOne_ = 0;
    std::int32_t rollValueTwo_ = 0;
    std::int32_t rate_ = 0;
};

}  // namespace game
