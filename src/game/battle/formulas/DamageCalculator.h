#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/formulas/AbilityDamageInput.h"
#include "game/battle/formulas/DamageInfo.h"
#include "game/battle/formulas/ItemTakeResult.h"
#include "game/battle/formulas/PhysicalAttackInput.h"

namespace game {

class BattleUnitStatus;
class CharacterParameter;
class MasterRecord;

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
    // The rule texts of the six keyed effects, in the order they are matched.
    static constexpr std::int32_t kGroupCureKeyText = 12;
    static constexpr std::int32_t kRandomConditionKeyText = 13;
    static constexpr std::int32_t kEnemyCommandKeyText = 14;
    static constexpr std::int32_t kCombinationKeyText = 15;
    static constexpr std::int32_t kStatStrikeKeyText = 16;
    static constexpr std::int32_t kNoResultKeyText = 17;
    // The game constants weighing the three item slots of an item take.
    static constexpr const char* kItemTakeWeightKeys[3] = {"ItemTakeWeight1", "ItemTakeWeight2",
                                                           "ItemTakeWeight3"};

    // What an element of an attack made of the damage: the new value and the affinity that decided it
    // (0 when none did).
    struct ElementResult {
        std::int32_t Value = 0;
        std::int32_t Kind = 0;
    };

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

    // One element of an attack against the target's affinity for it: 1 doubles (no cap), 2 halves, 3 and 402
    // cancel, 4 and 403 turn the damage into healing; any other affinity, or none, leaves it. The target is
    // required (ArgumentNullException naming the operation).
    ElementResult ApplyElement(std::int32_t damage, std::int32_t elementId, CharacterParameter* target) const;

    // An ability's damage (or healing, through an absorbing element) on one target: the hit against magic
    // evasion, a base from the power, the level and a stat, the variance and the magic defence of type 0,
    // the elements in order, the split over several targets and the cap of 9999 (negative values are not
    // capped). Actor and target are required (ArgumentNullException naming the operation). Draws, where the
    // calculation gets that far: the hit (0..255) unless the rate is 255, then the variance (0..31).
    DamageInfo CalcAbilityDamage(const AbilityDamageInput& input);
    // The same with sure hit, ignore defence, halve and keep whole off, defence exempt on and the magic
    // stat: defence applies only when the input forces it.
    DamageInfo CalcAbilityDamageDefault(const AbilityDamageInput& input);
    // A recovery: the default form of the ability formula with the input's formula type (0 scaled with
    // variance, 1 the power itself) and never a forced defence; the amount is never negative (a miss and
    // an absorbing element give 0).
    std::int32_t CalcRecovery(const AbilityDamageInput& input);

    // Whether a status takes hold: the rate (at most 255; 255 with flag 1 of the flag list) against the
    // target's magic evasion; 0 it lands, 2 it fails. The target is required below rate 255. The actor and
    // the extra value take no part. Draws the roll (0..255) below rate 255.
    std::int32_t RollStatusHit(CharacterParameter* actor, CharacterParameter* target, std::int32_t rate,
                               std::int32_t extraValue, std::int32_t flagListId);
    // A status source's second roll: 100 (0 when the target is immune to the source's status), less the
    // target's magic defence, plus 1 unless noBonus, against a roll of 0..200 (or roll value two while roll
    // flag two is set). Source and target are required. The extra value takes no part.
    bool RollStatusResist(const BattleUnitStatus* source, CharacterParameter* target, bool noBonus,
                          std::int32_t extraValue);
    // Whether the actor takes an item from the target: ((actor level + 50) - target level) / 99 x 100
    // percent (doubled), against a roll of 0..100; on a success the slot is drawn by the three weights
    // (kItemTakeWeightKeys). Weights that sum to 0 or less take nothing (a failure). Both units required.
    ItemTakeResult RollItemTake(CharacterParameter* actor, CharacterParameter* target, bool doubledChance);
    // A thrown item: a roll of 0..98 plus the weapon record's power (int 8) times the actor's level, through
    // its element (int 4), at most 9999 (healing is not limited). Both units required; a null weapon record
    // counts power 0 and element 0.
    std::int32_t CalcThrowDamage(CharacterParameter* actor, CharacterParameter* target,
                                 const MasterRecord* weapon);
    // The effect the key names (rule texts kGroupCureKeyText to kNoResultKeyText): a group cure, a random
    // condition, an enemy command, a combination command, a stat strike, no result; any other key (the
    // empty key of a command without ability too) gives value 0 with code 2. G and S are the ability's ints
    // 34 and 35; the ignored value plays no part. Both units required.
    DamageInfo ApplyEffectByKey(CharacterParameter* actor, CharacterParameter* target, const std::string& key,
                                std::int32_t groupValue, std::int32_t secondValue, std::int32_t ignored);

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
    // The index a weighted draw picks: a roll over the sum (RandomUtil::Range), the first index whose
    // running sum exceeds it. -1, without a draw, when there is nothing to draw from (no weights, a sum of 0
    // or less, a sum beyond the 32-bit range); -1 too when no index is reached. Each step is traced.
    std::int32_t PickWeightedIndex(const std::vector<std::int32_t>& weights) const;
    DamageInfo GroupCure(CharacterParameter& actor, CharacterParameter& target, std::int32_t groupValue,
                         std::int32_t secondValue);
    DamageInfo RandomCondition(std::int32_t groupValue);
    DamageInfo EnemyCommand(CharacterParameter& actor, std::int32_t groupValue);
    DamageInfo Combination(CharacterParameter& actor, std::int32_t groupValue, std::int32_t secondValue);
    DamageInfo StatStrike(CharacterParameter& actor, CharacterParameter& target);

    bool rollFlagOne_ = false;
    bool rollFlagTwo_ = false;
    std::int32_t rollValueOne_ = 0;
    std::int32_t rollValueTwo_ = 0;
    std::int32_t rate_ = 0;
};

}  // namespace game
