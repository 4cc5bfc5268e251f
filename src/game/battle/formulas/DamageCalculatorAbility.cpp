// The element step, the ability formula and the recovery built on it.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/rules/KindRules.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// The affinity kinds an element meets.
constexpr std::int32_t kDoubled = 1;
constexpr std::int32_t kHalved = 2;
constexpr std::int32_t kCancelled = 3;
constexpr std::int32_t kHealed = 4;
// Zeroes the damage like kind 3, but the element loop in CalcAbilityDamage stops early for 3
// alone; after 402 it goes on with 0.
constexpr std::int32_t kCancelledB = 402;
constexpr std::int32_t kHealedB = 403;

// The condition ids the ability formula gives meaning to.
constexpr std::int32_t kDamageCalculatorAbilityTargetUntouchable = 656;
constexpr std::int32_t kActorSureHit = 443;
constexpr std::int32_t kDamageCalculatorAbilityTargetSureHit = 444;
constexpr std::int32_t kTargetShell = 412;
// The flags of an ability's flag list.
constexpr std::int32_t kSureHitFlag = 1;
constexpr std::int32_t kKeepWholeFlag = 2;
constexpr std::int32_t kIgnoreDefenseFlag = 5;
constexpr std::int32_t kDamageCalculatorAbilitySpecialModeTargetPower = 3;
// Upper bound for the base and again for the value after the elements; bonuses applied in between
// may exceed it for a while.
constexpr std::int32_t kBaseLimit = 65535;
// A final value at or above this is replaced by kDamageLimit; 9999 stays as computed.
constexpr std::int32_t kUncappedFrom = 10000;

bool DamageCalculatorAbilityContains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Wording for the log alone. ApplyElement returns before logging a kind it does not know, so the
// empty default is not reached from there.
const char* AffinityName(std::int32_t kind) {
    switch (kind) {
        case kDoubled:
            return "weak: doubled";
        case kHalved:
            return "resistant: halved";
        case kCancelled:
        case kCancelledB:
            return "immune: cancelled";
        case kHealed:
        case kHealedB:
            return "absorbed: healing";
        default:
            return "";
    }
}

// A foe's parameters: set up from a monster record rather than a party member's.
bool IsEnemyStatus(const CharacterParameter& parameters) {
    // Both casts are needed: parameters that are neither class count as neither foe nor party
    // member. The pointer form of dynamic_cast gives null on a mismatch instead of throwing.
    return dynamic_cast<const BattleUnitStatus*>(&parameters) != nullptr &&
           dynamic_cast<const PartyMemberStatus*>(&parameters) == nullptr;
}

bool IsPartyStatus(const CharacterParameter& parameters) {
    return dynamic_cast<const PartyMemberStatus*>(&parameters) != nullptr;
}

}  // namespace

// Returns the changed damage with the affinity kind that changed it. Kind 0 means the damage came
// back untouched, and callers test for it. For damage 300, kind 1 gives 600, kind 2 gives 150,
// kinds 3 and 402 give 0, and kinds 4 and 403 give -300.
DamageCalculator::ElementResult DamageCalculator::ApplyElement(std::int32_t damage, std::int32_t elementId,
                                                               CharacterParameter* target) const {
    if (target == nullptr)
        throw eng::ArgumentNullException(fmt::format(
            "DamageCalculator::ApplyElement: the target's parameters are null (element {})", elementId));
    // Kept in a local so that the iterator found below stays valid even if the getter returns a
    // temporary.
    const CharacterParameter::IdTable affinities = target->GetElementAffinities();
    const auto it = affinities.find(elementId);
    if (it == affinities.end())
        return {damage, 0};
    const std::int32_t kind = it->second;
    std::int32_t value = damage;
    switch (kind) {
        case kDoubled:
            value = WrapMath::Mul(damage, 2);
            break;
        case kHalved:
            // Integer division drops the fraction toward zero, so 301 becomes 150 and -301 becomes
            // -150. Negative input occurs when an earlier element already turned the damage into
            // healing.
            value = damage / 2;
            break;
        case kCancelled:
        case kCancelledB:
            value = 0;
            break;
        case kHealed:
        case kHealedB:
            // Healing is carried as negative damage. A second absorbing element therefore turns
            // the value positive again.
            value = WrapMath::Negate(damage);
            break;
        default:
            // An affinity the rules do not know decides nothing.
            return {damage, 0};
    }
    Log(fmt::format("element {}: {} (affinity {})", elementId, AffinityName(kind), kind));
    Log(fmt::format("{} <- {}", value, damage));
    return {value, kind};
}

// Works on a copy, so the caller's input keeps its settings. Rate, formula type, elements and
// target count pass through unchanged. Clearing sureHit, ignoreDefense and keepWhole does not
// switch off the flag list, which can still turn on each of these.
DamageInfo DamageCalculator::CalcAbilityDamageDefault(const AbilityDamageInput& input) {
    AbilityDamageInput fixed = input;
    fixed.sureHit = false;
    fixed.ignoreDefense = false;
    // Skips magic defence in the variance formula unless defenseForced is set, and also switches
    // off the party-against-party halving.
    fixed.defenseExempt = true;
    fixed.halve = false;
    fixed.keepWhole = false;
    fixed.statMode = AbilityDamageInput::kMagicStat;
    return CalcAbilityDamage(fixed);
}

// Runs the ability formula and reads its damage as an amount to restore. Hit roll, variance,
// elements and target split all still apply, so a recovery can miss and yield 0.
std::int32_t DamageCalculator::CalcRecovery(const AbilityDamageInput& input) {
    AbilityDamageInput recovery = input;
    // Without this, a forced defence would override the exemption set by CalcAbilityDamageDefault
    // and magic defence would reduce the recovery.
    recovery.defenseForced = false;
    const DamageInfo info = CalcAbilityDamageDefault(recovery);
    // An absorbing element makes the value negative; the clamp turns that into a recovery of 0.
    const std::int32_t amount = info.Result == DamageInfo::kMiss ? 0 : std::max(info.Value, 0);
    Log(fmt::format("recovery: {}", amount));
    return amount;
}

// Computes one ability against one target, step by step on d, with early returns for unreachable
// targets, misses, the scaled-only type and a cancelling element. A negative Value means healing.
// It overwrites rate_ and may draw random numbers, first for the hit and then for the variance,
// but it does not change the target's HP.
DamageInfo DamageCalculator::CalcAbilityDamage(const AbilityDamageInput& input) {
    if (input.actor == nullptr || input.target == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("DamageCalculator::CalcAbilityDamage: the {} parameters are null (power {})",
                        input.actor == nullptr ? "actor's" : "target's", input.power));
    CharacterParameter& actor = *input.actor;
    CharacterParameter& target = *input.target;
    BattleManager& battle = BattleManager::Instance();
    // May be null, for instance when no action is running; each later use tests it first.
    const BattleAction* current = battle.GetActionQueue().GetCurrentAction();

    DamageInfo info;
    // Fills info and returns a copy of it, so each exit sets value, result code and hit mark
    // together.
    const auto outcome = [&info](std::int32_t value, std::int32_t result, std::int32_t hitLanded) {
        info.Value = value;
        info.Result = result;
        info.HitLanded = hitLanded;
        return info;
    };
    // Takes the unit as an argument because the target-power mode reads the target's stat, while
    // the other paths read the actor's.
    const auto stat = [this, mode = input.statMode](const CharacterParameter& unit) {
        if (mode == AbilityDamageInput::kStrengthStat) {
            Log("the ability reads strength");
            return unit.GetStrength();
        }
        // A mode the formula does not know is a fault of the data: it goes to the engine console, not the
        // battle's narration.
        if (mode != AbilityDamageInput::kMagicStat)
            eng::Debug::LogError(fmt::format("DamageCalculator: unknown stat mode {}; magic is read", mode));
        return unit.GetMagic();
    };

    // 1-2: set-up.
    Log("----------------");
    Log(fmt::format("ability: power {}, rate {}, formula type {}, flag list {}", input.power, input.rate,
                    input.formulaType, input.flagListId));
    Log("----------------");
    const std::vector<std::int32_t> flags = RecordGroups::CollectPairIdsD(input.flagListId);
    // Needs an active battle and a current action; otherwise the base comes from the actor as
    // usual.
    const bool targetPowerMode = battle.IsActive() && current != nullptr &&
                                 current->specialMode == kDamageCalculatorAbilitySpecialModeTargetPower;
    const CharacterParameter::ConditionList& targetConditions = target.GetConditions();
    const CharacterParameter::ConditionList& actorConditions = actor.GetConditions();

    // 3-4: targets no ability reaches.
    if (BattleUtility::HasExcludingCondition(targetConditions)) {
        // This test and the next run before any roll, so an unreachable target uses up no random
        // number and leaves rate_ as it was.
        Log("the target cannot be reached: miss");
        return outcome(0, DamageInfo::kMiss, 0);
    }
    if (BattleUtility::HasCondition(targetConditions, kDamageCalculatorAbilityTargetUntouchable)) {
        Log(fmt::format("the target holds condition {}: no damage",
                        kDamageCalculatorAbilityTargetUntouchable));
        // Reported as no damage rather than a miss, although the hit mark is 0 as well.
        return outcome(0, DamageInfo::kNoDamage, 0);
    }

    // 5-6: the base.
    std::int32_t base = 0;
    if (targetPowerMode) {
        Log("the ability takes the target's own power");
        base = WrapMath::Mul(WrapMath::Mul(stat(target), target.GetLevel()), input.power);
    } else if (IsEnemyStatus(actor)) {
        // Foes get one and a half times the base of a party member. With stat 20, power 10 and
        // level 10, a foe has 200 x 1.5 x 10 = 3000 where a party member has 2000. The product
        // goes through float and is truncated at the end.
        const float statPower = static_cast<float>(WrapMath::Mul(stat(actor), input.power));
        base = WrapMath::Truncate(static_cast<float>(actor.GetLevel()) * (statPower * 1.5f));
    } else {
        base = WrapMath::Mul(WrapMath::Mul(stat(actor), actor.GetLevel()), input.power);
    }
    // Base 2000 with power 10 gives 62 + 40 = 102; base 3000 gives 93 + 40 = 133. The power term
    // does not depend on stat or level.
    std::int32_t d = WrapMath::Add(base / 32, WrapMath::Mul(input.power, 4));
    Log(fmt::format("base {} / 32 + power {} x 4 = {}", base, input.power, d));
    if (d > kBaseLimit) {
        d = kBaseLimit;
        Log(fmt::format("limited to {}", d));
    }
    if (input.halve) {
        d = WrapMath::Scale(d, 0.5);
        Log(fmt::format("halved: {}", d));
    }

    // 7-8: accessories and the actor's power conditions.
    const auto bonusIds = CalcTables::AccessoryBonusIds().find(0);
    if (bonusIds != CalcTables::AccessoryBonusIds().end() && !bonusIds->second.empty()) {
        const std::int32_t k = CalcTables::CountAccessoriesIn(input.owner, bonusIds->second);
        if (k > 0) {
            // Each counted accessory adds a quarter: two give a factor of 1.5, so 102 becomes 153.
            // This comes after the base limit, so the result may go above 65535.
            d = WrapMath::Scale(d, static_cast<float>(k) * 0.25f + 1.0f);
            Log(fmt::format("{} bonus accessories: {}", k, d));
        }
    }
    if (BattleUtility::HasAnyConditionOf(actorConditions, PowerConditions())) {
        // Doubles once, however many of the power conditions the actor holds.
        d = WrapMath::Mul(d, 2);
        Log(fmt::format("power condition x2: {}", d));
    }

    // 9-10: the hit.
    const bool sureHitFlag = DamageCalculatorAbilityContains(flags, kSureHitFlag);
    // The flag list or the ability itself can make the hit sure. Otherwise the rate is capped at
    // the top but not raised at the bottom.
    SetRate(sureHitFlag || input.sureHit ? kMaxRate : std::min(input.rate, kMaxRate));
    Log(fmt::format("rate {}", rate_));
    // At the full rate no roll is drawn and the target's evasion is not read.
    if (rate_ >= kMaxRate) {
        Log("a sure hit");
    } else {
        std::int32_t evasion = target.GetMagicEvasion(true);
        // Picks the reason to be logged; the first match wins, and each reason has the same effect
        // below.
        const char* sureBy =
            BattleUtility::HasCondition(actorConditions, kActorSureHit) ? "an actor condition"
            : BattleUtility::HasCondition(targetConditions, kDamageCalculatorAbilityTargetSureHit)
                ? "a target condition"
            : sureHitFlag                                                             ? "the flag list"
            : BattleUtility::HasAnyConditionOf(targetConditions, SureHitConditions()) ? "a target condition"
                                                                                      : nullptr;
        if (sureBy != nullptr) {
            Log(fmt::format("certain hit by {}", sureBy));
            SetRate(kMaxRate);
            evasion = 0;
        } else {
            // Raising comes before lowering, and the cap in between matters: with a cap of 255,
            // rate 240 is raised to 300, cut to 255, and then lowered to about 191.
            if (BattleUtility::HasAnyConditionOf(targetConditions, RateUpConditions())) {
                SetRate(std::min(WrapMath::Scale(rate_, 1.25), kMaxRate));
                Log(fmt::format("rate raised: {}", rate_));
            }
            if (BattleUtility::HasAnyConditionOf(targetConditions, RateDownConditions())) {
                SetRate(std::min(WrapMath::Scale(rate_, 0.75), kMaxRate));
                Log(fmt::format("rate lowered: {}", rate_));
            }
        }
        const std::int32_t chance = HitThreshold(rate_, evasion);
        const std::int32_t roll = HitRoll(RandomUtil::RangeInclusive(255));
        Log(fmt::format("hit roll {} against {} (rate {}, magic evasion {})", roll, chance, rate_, evasion));
        // The roll has to be below the chance; equality misses. The second test keeps a full rate
        // from missing whatever the roll says, which covers both the sure-hit conditions and a
        // rate raised up to the cap.
        if (roll >= chance && rate_ != kMaxRate) {
            Log("miss");
            return outcome(0, DamageInfo::kMiss, 0);
        }
    }
    info.HitLanded = 1;

    // 11-13: the formula type.
    bool defenseSkipped = false;
    // Leaves before defence, elements and target split, and reports kNormal even for a value of 0.
    if (input.formulaType == AbilityDamageInput::kScaledOnly) {
        Log(fmt::format("scaled only: {}", std::min(d, kDamageLimit)));
        return outcome(std::min(d, kDamageLimit), DamageInfo::kNormal, 1);
    }
    if (input.formulaType == AbilityDamageInput::kFixed) {
        Log(fmt::format("fixed: {} becomes the power {}", d, input.power));
        // Discards the base, accessory and power-condition results. Elements, target split and the
        // target's power condition still act on the new value.
        d = input.power;
    } else if (input.formulaType == AbilityDamageInput::kScaledWithVariance) {
        // The factor runs from 224 to 255 over 256, roughly 87.5 to 99.6 percent. With v = 240,
        // 102 becomes 24480 / 256 = 95, plus 1 = 96.
        const std::int32_t v = 224 + RandomUtil::RangeInclusive(31);
        d = WrapMath::Add(WrapMath::Mul(v, d) / 256, 1);
        Log(fmt::format("variance {}/256: {}", v, d));
        // defenseForced overrides the exemption but neither the flag list nor the ability's own
        // ignoreDefense.
        const char* skippedBy = DamageCalculatorAbilityContains(flags, kIgnoreDefenseFlag) ? "the flag list"
                                : input.ignoreDefense                                      ? "the ability"
                                : input.defenseExempt && !input.defenseForced              ? "the exemption"
                                                                                           : nullptr;
        if (skippedBy != nullptr) {
            Log(fmt::format("magic defence skipped by {}", skippedBy));
            defenseSkipped = true;
        } else {
            const std::int32_t defense = target.GetMagicDefense();
            d = AfterDefense(d, defense);
            Log(fmt::format("after magic defence {}: {}", defense, d));
            // Zero is left out because the added 1 would turn no damage into 1. Otherwise 96
            // becomes 16320 / 256 = 63, plus 1 = 64.
            if (d != 0 && BattleUtility::HasCondition(targetConditions, kTargetShell)) {
                d = WrapMath::Add(WrapMath::Mul(d, 170) / 256, 1);
                Log(fmt::format("condition {}: {}", kTargetShell, d));
            }
            // Logs only; the halving follows after the formula branches, where the fixed type
            // passes through it too.
            if (BattleUtility::HasAnyConditionOf(targetConditions, PowerConditions()))
                Log("the target holds a power condition");
        }
        if (current != nullptr && current->doubleDamage) {
            d = WrapMath::Mul(d, 2);
            Log(fmt::format("the action doubles: {}", d));
        }
        // Tests the exemption itself, so defenseForced does not bring this halving back.
        if (IsPartyStatus(actor) && IsPartyStatus(target) && !input.defenseExempt) {
            d = WrapMath::Scale(d, 0.5);
            Log(fmt::format("party against party: {}", d));
        }
    }
    if (!defenseSkipped && BattleUtility::HasAnyConditionOf(targetConditions, PowerConditions())) {
        d = d / 2;
        Log(fmt::format("the target's power condition halves: {}", d));
    }

    // 14-15: the elements.
    for (std::int32_t element : input.elements) {
        // Elements act in list order, each on the result of the one before: two doubling elements
        // make 32 into 128, while a doubling and a halving one leave it at 32.
        const ElementResult result = ApplyElement(d, element, &target);
        d = result.Value;
        // Ends with the hit still counted as landed. Kind 402 does not stop here, yet its 0 stays
        // 0 through the later steps and ends as kNoDamage as well.
        if (result.Kind == kCancelled) {
            Log("the element cancels the ability");
            return outcome(d, DamageInfo::kNoDamage, 1);
        }
        if (result.Kind == 0) {
            Log(fmt::format("element {}: no affinity", element));
            Log(fmt::format("{}", d));
        }
        Log("----------------");
    }
    // Bounds the top only; healing, being negative, passes unchanged.
    d = std::min(d, kBaseLimit);

    // 16: the split over the targets.
    const std::int32_t count = battle.IsActive() ? input.targetCount : input.calcInfo.targetCount;
    // The d > 0 test means that healing is still split over several targets even when the ability
    // asks to be kept whole.
    if ((DamageCalculatorAbilityContains(flags, kKeepWholeFlag) || input.keepWhole) && d > 0) {
        Log(fmt::format("kept whole: {}", d));
        Log(fmt::format("over {} targets", count));
        Log(fmt::format("{}", d));
        d = std::max(d, 1);
    } else if (count == 1) {
        if (KindRules::IsKind_2_4_8_9_16(input.calcInfo.attackKind))
            Log("one target of a spread ability: the damage is not split");
    } else if (count > 1) {
        Log(fmt::format("split over {} targets", count));
        Log(fmt::format("before: {}", d));
        // Halves once instead of dividing by the count: 100 over four targets is 50 for each. The
        // bounds of 1 and -1 keep a small amount from vanishing, and 0 stays 0.
        if (d > 0)
            d = std::max(WrapMath::Scale(d, 0.5), 1);
        else if (d < 0)
            d = std::min(WrapMath::Scale(d, 0.5), -1);
        Log(fmt::format("halved: {}", d));
    }

    // 17-18: the cap and the code.
    std::int32_t code = DamageInfo::kNormal;
    // Healing is not limited here, and it keeps the code kNormal.
    if (d >= kUncappedFrom)
        d = kDamageLimit;
    else if (d == 0)
        code = DamageInfo::kNoDamage;
    Log(fmt::format("outcome: {} (code {}), target HP {} -> {}", d, code, target.GetCurrentHp(),
                    WrapMath::Sub(target.GetCurrentHp(), d)));
    return outcome(d, code, 1);
}

}  // namespace game
