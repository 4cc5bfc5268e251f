// The status rolls, the item take and the thrown item.

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

constexpr std::int32_t kDamageCalculatorRollsSureHitFlag = 1;
constexpr std::int32_t kImmune = 1;
// Starting score for a status, set against a roll up to 200. With no defence and the bonus point
// the score is 101, so about half of the rolls succeed.
constexpr std::int32_t kResistBase = 100;
constexpr std::int32_t kResistRollTop = 200;
constexpr std::int32_t kTakeRollTop = 100;
constexpr std::int32_t kThrowRollTop = 98;
constexpr int kDamageCalculatorRollsWeaponPowerColumn = 8;
constexpr int kDamageCalculatorRollsWeaponElementColumn = 4;

// Takes untyped pointers so that it accepts both parameter classes. When both are null, the actor
// is the one named.
void RequireUnits(const char* operation, const void* actor, const void* target) {
    if (actor == nullptr || target == nullptr)
        throw eng::ArgumentNullException(fmt::format("DamageCalculator::{}: the {} parameters are null",
                                                     operation, actor == nullptr ? "actor's" : "target's"));
}

}  // namespace

// Returns the position of the drawn weight, or -1 when there is nothing to draw, in which case no
// random number is used. Weights 10, 30 and 60 total 100; a roll of 35 passes the sum 10 and stops
// at 40, giving index 1.
std::int32_t DamageCalculator::PickWeightedIndex(const std::vector<std::int32_t>& weights) const {
    // Summed in 64 bits so that large weights cannot overflow before the range test; the total
    // must then fit the 32 bits Range takes.
    std::int64_t total = 0;
    for (std::int32_t weight : weights)
        total += weight;
    if (weights.empty() || total <= 0 || total > std::numeric_limits<std::int32_t>::max()) {
        Log(fmt::format("nothing to draw from: {} weights summing to {}", weights.size(), total));
        return -1;
    }
    const std::int32_t roll = RandomUtil::Range(static_cast<std::int32_t>(total));
    Log(fmt::format("weighted roll {} of {}", roll, total));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        Log(fmt::format("running sum {} against the roll {}", running, roll));
        // Strictly greater, so an entry of weight 0 is not chosen: it leaves the sum where the
        // entry before it already failed.
        if (running > roll)
            return static_cast<std::int32_t>(i);
    }
    // Not reached while Range stays below the total, since the last sum equals the total.
    return -1;
}

// Answers with kNormal when the status takes hold and kMiss when it fails, and leaves the rate it
// used in rate_. Actor and extra value play no part.
std::int32_t DamageCalculator::RollStatusHit(CharacterParameter* /*actor*/, CharacterParameter* target,
                                             std::int32_t rate, std::int32_t /*extraValue*/,
                                             std::int32_t flagListId) {
    Log("----------------");
    Log(fmt::format("status roll: rate {}, flag list {}", rate, flagListId));
    const std::vector<std::int32_t> flags = RecordGroups::CollectPairIdsD(flagListId);
    SetRate(std::min(rate, kMaxRate));
    Log(fmt::format("rate {}", rate_));
    if (std::find(flags.begin(), flags.end(), kDamageCalculatorRollsSureHitFlag) != flags.end()) {
        SetRate(kMaxRate);
        Log(fmt::format("the flag list makes it sure: rate {}", rate_));
    }
    // Comes before the null test, so a sure status accepts a null target and draws no random
    // number.
    if (rate_ == kMaxRate) {
        Log("no roll at rate 255");
        Log("----------------");
        Log("the status takes hold");
        return DamageInfo::kNormal;
    }
    if (target == nullptr)
        throw eng::ArgumentNullException(fmt::format(
            "DamageCalculator::RollStatusHit: the target's parameters are null (rate {})", rate_));
    const std::int32_t evasion = target->GetMagicEvasion(true);
    Log(fmt::format("magic evasion {}", evasion));
    // Computed for the log; the threshold itself comes from HitThreshold. With evasion 28, h is
    // 200, and the logged formula gives 200 x 128 / 256 = 100 for rate 128.
    const std::int32_t h = WrapMath::Sub(256, WrapMath::Mul(2, evasion));
    Log(fmt::format("h = 256 - 2 x {} = {}", evasion, h));
    const std::int32_t chance = HitThreshold(rate_, evasion);
    Log(fmt::format("chance = {} x {} / 256 = {}", h, rate_, chance));
    const std::int32_t raw = RandomUtil::RangeInclusive(255);
    const std::int32_t roll = HitRoll(raw);
    Log(fmt::format("roll {} of 255: {}", raw, roll));
    Log(fmt::format("roll {} against chance {}", roll, chance));
    // An equal roll fails.
    if (roll < chance) {
        Log("the status takes hold");
        return DamageInfo::kNormal;
    }
    Log("the status fails");
    return DamageInfo::kMiss;
}

// Returns true when the status takes hold, not when it is resisted. The score is 100 less magic
// defence, plus an optional point, and it has to reach the roll.
bool DamageCalculator::RollStatusResist(const BattleUnitStatus* source, CharacterParameter* target,
                                        bool noBonus, std::int32_t /*extraValue*/) {
    RequireUnits("RollStatusResist", source, target);
    Log("----------------");
    Log(fmt::format("resist roll of status {}", source->GetStatusId()));
    const CharacterParameter::IdTable affinities = target->GetStatusAffinities();
    const auto it = affinities.find(source->GetStatusId());
    const bool immune = it != affinities.end() && it->second == kImmune;
    std::int32_t a = kResistBase;
    if (immune) {
        Log("----------------");
        Log(fmt::format("the target is immune to status {}", source->GetStatusId()));
        Log("----------------");
        a = 0;
    }
    const std::int32_t defense = target->GetMagicDefense();
    Log(fmt::format("{} - {} = {}", a, defense, WrapMath::Sub(a, defense)));
    // Clamped before the bonus is added, so high defence cannot eat the extra point. Defence 30
    // gives 70, or 71 with the bonus.
    std::int32_t w = std::max(WrapMath::Sub(a, defense), 0);
    if (!noBonus) {
        Log("the bonus point");
        Log(fmt::format("{} = {} + 1", WrapMath::Add(w, 1), w));
        w = WrapMath::Add(w, 1);
    }
    // Drawn even when the preset value replaces it below, so the random sequence advances the same
    // either way.
    std::int32_t y = RandomUtil::RangeInclusive(kResistRollTop);
    if (rollFlagTwo_)
        y = rollValueTwo_;
    Log(fmt::format("roll of {}", kResistRollTop));
    Log(fmt::format("{} against {}", w, y));
    // A tie goes to the status.
    if (w < y)
        return false;
    Log("the status takes hold");
    return true;
}

// Rolls whether anything is taken, then draws the slot by weight. A failure reports slot 0; slots
// that are taken count from 1.
ItemTakeResult DamageCalculator::RollItemTake(CharacterParameter* actor, CharacterParameter* target,
                                              bool doubledChance) {
    RequireUnits("RollItemTake", actor, target);
    Log("----------------");
    Log("item take");
    const float actorLevel = static_cast<float>(actor->GetLevel());
    const float targetLevel = static_cast<float>(target->GetLevel());
    Log(fmt::format("levels {} against {}", actorLevel, targetLevel));
    const std::int32_t roll = RandomUtil::RangeInclusive(kTakeRollTop);
    // Worked in float, so the division keeps its fraction. Level 20 against 30 gives 40 / 99 x
    // 100, about 40.4, and a roll of up to 40 succeeds. A target more than 50 levels higher makes
    // the chance negative, which no roll can meet.
    float chance = ((actorLevel + 50.0f) - targetLevel) / 99.0f * 100.0f;
    Log(fmt::format("chance (({} + 50) - {}) / 99 x 100 = {}", actorLevel, targetLevel, chance));
    if (doubledChance) {
        chance = chance + chance;
        Log(fmt::format("doubled: {}", chance));
    }
    Log(fmt::format("roll {} against {}", roll, chance));
    if (!(chance > static_cast<float>(roll))) {
        Log("nothing taken");
        return {0, 0, ItemTakeResult::kFailed};
    }
    std::vector<std::int32_t> weights;
    // The order of the keys fixes the slot numbers, because the drawn index is turned into the
    // slot.
    for (const char* key : kItemTakeWeightKeys)
        weights.push_back(GameConstants::GetInt(key));
    const std::int32_t index = PickWeightedIndex(weights);
    if (index < 0) {
        Log("the item slots weigh nothing: nothing taken");
        return {0, 0, ItemTakeResult::kFailed};
    }
    Log(fmt::format("slot {} taken", index + 1));
    return {0, index + 1, ItemTakeResult::kTaken};
}

// Adds a roll to weapon power times level, then applies the weapon's element. Power 12 at level 20
// with a roll of 50 gives 290. A null weapon counts as power 0 and element 0, leaving the roll as
// the damage before the element step.
std::int32_t DamageCalculator::CalcThrowDamage(CharacterParameter* actor, CharacterParameter* target,
                                               const MasterRecord* weapon) {
    RequireUnits("CalcThrowDamage", actor, target);
    Log("----------------");
    Log("thrown item");
    const std::int32_t power =
        weapon == nullptr ? 0 : weapon->GetInt(kDamageCalculatorRollsWeaponPowerColumn);
    const std::int32_t level = actor->GetLevel();
    Log(fmt::format("power {}, level {}", power, level));
    const std::int32_t roll = RandomUtil::RangeInclusive(kThrowRollTop);
    Log(fmt::format("roll {} of {}", roll, kThrowRollTop));
    std::int32_t d = WrapMath::Add(roll, WrapMath::Mul(power, level));
    Log(fmt::format("{} + {} x {} = {}", roll, power, level, d));
    const std::int32_t element =
        weapon == nullptr ? 0 : weapon->GetInt(kDamageCalculatorRollsWeaponElementColumn);
    const ElementResult result = ApplyElement(d, element, target);
    d = result.Value;
    if (result.Kind != 0)
        Log("----------------");
    // Limits the top only; an absorbed throw stays negative.
    d = std::min(d, kDamageLimit);
    Log(fmt::format("damage {}", d));
    return d;
}

}  // namespace game
