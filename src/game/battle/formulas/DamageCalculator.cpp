/*
 * Works out one physical blow and answers its value, result code, hit flag and conditions to add.
 * CalcPhysicalAttack runs set-up, early outcomes, base damage, modifiers, hit roll, defence,
 * elements, critical and weapon effects in that order. Scaling truncates at each step, so
 * reordering steps changes results. The member rate_ is rewritten along the way, and kMaxRate in
 * it means that no roll is made. Damage is signed: a negative value raises the target's HP. The
 * call also has effects of its own: it can spend the owner's MP, mark the current action and hand
 * damage to the guard.
 */
#include "game/battle/formulas/DamageCalculator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/KindRules.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// A rule text the data leaves empty matches nothing, not even an empty name.
bool NameIs(std::string_view name, std::int32_t text) {
    const std::string fixed = RuleDataTables::GetText(text);
    return !fixed.empty() && name == fixed;
}

// The condition ids the physical attack gives meaning to.
constexpr std::int32_t kTargetUntouchable = 656;
// Raises dice-weapon damage as well as ordinary damage by half, in two separate places.
constexpr std::int32_t kActorBoost = 410;
// The same id as kAddedConditionB, so a condition this attack may add is the one that halves its
// holder's hit rate here.
constexpr std::int32_t kActorHitDown = 9;
constexpr std::int32_t kActorSureHitA = 443;
constexpr std::int32_t kActorSureHitB = 615;
constexpr std::int32_t kTargetSureHit = 444;
constexpr std::int32_t kActorDoubleDamage = 421;
constexpr std::int32_t kActorHalfDamage = 406;
constexpr std::int32_t kTargetGuarded = 19;
constexpr std::int32_t kTargetHalfDamage = 1;
constexpr std::int32_t kTargetDoubleDamageA = 401;
constexpr std::int32_t kTargetDoubleDamageB = 402;
constexpr std::int32_t kActorAddsConditions = 34;
constexpr std::int32_t kAddedConditionA = 10;
constexpr std::int32_t kAddedConditionB = 9;
// Used as the denominator of a draw: a chance of one in 16, not 16 percent.
constexpr std::int32_t kAddedConditionChance = 16;
// The command kinds it gives meaning to.
constexpr std::int32_t kMeleeKind = 4;
constexpr std::int32_t kNoEvasionKind = 18;
constexpr std::int32_t kDiceMissKind = 608;
// This kind takes its power and element from the thrown item's weapon record, hits for certain,
// skips the actor's row and the target's defence, and is doubled at the very end.
constexpr std::int32_t kThrowKind = 609;
constexpr std::int32_t kWeaponKind = 16;
// Attribute ids of the command's attribute group.
constexpr std::int32_t kCertainHitAttribute = 1;
// Besides the floor of 1, this attribute keeps positive damage from being halved for several
// targets.
constexpr std::int32_t kAtLeastOneAttribute = 2;
constexpr std::int32_t kIgnoreDefenseAttribute = 5;
// Record columns.
constexpr int kPowerColumn = 9;
constexpr int kPercentageColumn = 34;
constexpr int kItemPowerColumn = 8;
constexpr int kItemRateColumn = 6;
constexpr int kItemElementColumn = 5;
constexpr int kItemAttackFlagColumn = 17;
constexpr int kWeaponPowerColumn = 8;
constexpr int kWeaponElementColumn = 4;
constexpr std::int32_t kItemAttackKind = 1;
// In this mode the target's attack and level feed the formula and the actor's weapon rules are
// switched off.
constexpr std::int32_t kSpecialModeTargetPower = 3;
constexpr std::int32_t kBackRow = 2;
// The affinity codes of an element.
constexpr std::int32_t kWeak = 1;
constexpr std::int32_t kHalf = 2;
constexpr std::int32_t kNone = 3;
constexpr std::int32_t kAbsorb = 4;

bool DamageCalculatorContains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool SharesAny(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    return std::any_of(a.begin(), a.end(), [&b](std::int32_t id) { return DamageCalculatorContains(b, id); });
}

// x f in single precision, truncated toward zero.
std::int32_t ScaleF(std::int32_t value, float factor) {
    return WrapMath::Truncate(static_cast<float>(value) * factor);
}

// x f in double precision, truncated toward zero.
std::int32_t ScaleD(std::int32_t value, double factor) {
    return WrapMath::Truncate(static_cast<double>(value) * factor);
}

// Truncates toward zero, so 101 becomes 50 and -101 becomes -50.
std::int32_t Halve(std::int32_t value) {
    return ScaleD(value, 0.5);
}

std::int32_t ColumnOr0(const MasterRecord* record, int column) {
    return record == nullptr ? 0 : record->GetInt(column);
}

std::string TextKeyOf(const MasterRecord* record) {
    return record == nullptr ? std::string{} : record->GetString(0);
}

bool KeyIs(const std::string& key, std::int32_t text) {
    const std::string fixed = RuleDataTables::GetText(text);
    return !fixed.empty() && key == fixed;
}

}  // namespace

// This set and the three below come from the rule data at each call; PowerConditions is fixed in
// code.
DamageCalculator::IdList DamageCalculator::RateUpConditions() {
    return RuleDataTables::GetIdSet(kRateUpSet);
}

DamageCalculator::IdList DamageCalculator::RateDownConditions() {
    return RuleDataTables::GetIdSet(kRateDownSet);
}

DamageCalculator::IdList DamageCalculator::PhysicalSureHitConditions() {
    return RuleDataTables::GetIdSet(kPhysicalSureHitSet);
}

DamageCalculator::IdList DamageCalculator::SureHitConditions() {
    return RuleDataTables::GetIdSet(kSureHitSet);
}

const DamageCalculator::IdList& DamageCalculator::PowerConditions() {
    static const IdList ids{621, 684};
    return ids;
}

// Caps only from above. The cap matters because rate_ is later compared for equality with
// kMaxRate.
void DamageCalculator::SetRate(std::int32_t value) {
    rate_ = std::min(value, kMaxRate);
}

// A name that matches neither rule text is ignored and both flags keep their values.
void DamageCalculator::SetRollFlag(std::string_view name, bool value) {
    if (NameIs(name, kRollFlagOneText))
        rollFlagOne_ = value;
    else if (NameIs(name, kRollFlagTwoText))
        rollFlagTwo_ = value;
}

void DamageCalculator::SetRollValue(std::string_view name, std::int32_t value) {
    if (NameIs(name, kRollValueOneText))
        rollValueOne_ = value;
    else if (NameIs(name, kRollValueTwoText))
        rollValueTwo_ = value;
}

// Strength 60, power 20 and level 16 give (60 + 80) x 256 / 256 = 140; power weighs four times as
// much as strength.
std::int32_t DamageCalculator::EnemyBaseDamage(std::int32_t strength, std::int32_t power,
                                               std::int32_t level) {
    const float term = static_cast<float>(WrapMath::Add(strength, WrapMath::Mul(4, power)));
    const float levelSquared = static_cast<float>(level) * static_cast<float>(level);
    return WrapMath::Truncate(term * levelSquared / 256.0f);
}

// Strength 40, power 20 and level 16 give 256 x 60 / 256 x 1.5 = 90, plus power 20, so 110. The
// level term wraps at 65536 before the power is added.
std::int32_t DamageCalculator::PartyBaseDamage(std::int32_t strength, std::int32_t power,
                                               std::int32_t level) {
    const float levelTerm = static_cast<float>(WrapMath::Mul(level, level)) *
                            static_cast<float>(WrapMath::Add(strength, power)) * (1.0f / 256.0f) * 1.5f;
    return WrapMath::Truncate(std::fmod(levelTerm, 65536.0f) + static_cast<float>(power));
}

// Scales by f / 256 in two parts, the low byte and the rest. Damage 1000 with f 240 gives 232 x
// 240 / 256 = 217.5 plus 3 x 240 = 720, truncated to 937.
std::int32_t DamageCalculator::Spread(std::int32_t damage, std::int32_t f) {
    const float low = static_cast<float>(WrapMath::Mul(damage % 256, f)) / 256.0f;
    const float high = static_cast<float>(WrapMath::Mul(damage / 256, f));
    return WrapMath::Truncate(low + high);
}

// Rate 100 against evasion 10 gives 236 x 100 / 256 = 92. Evasion of 128 brings the first factor
// to 0, so no roll can succeed.
std::int32_t DamageCalculator::HitThreshold(std::int32_t rate, std::int32_t evasion) {
    return WrapMath::Mul(WrapMath::Sub(256, WrapMath::Mul(2, evasion)), rate) / 256;
}

// Maps a raw draw of 0 to 255 onto 0 to 99, the scale on which the threshold is compared.
std::int32_t DamageCalculator::HitRoll(std::int32_t raw) {
    return raw * 100 / 256;
}

// Defence 55 turns 256 into 200 x 256 / 256 + 1 = 201. Defence 255 leaves just the added 1.
std::int32_t DamageCalculator::AfterDefense(std::int32_t damage, std::int32_t defense) {
    return WrapMath::Add(WrapMath::Mul(WrapMath::Sub(255, defense), damage) / 256, 1);
}

void DamageCalculator::Log(std::string_view line) const {
    BattleManager::Instance().AddLogLine(line);
}

// Appends the condition's record to the given list and returns that same list, changed or not. The
// random draw comes first, so it is spent even when the target turns out to be immune.
DamageCalculator::ConditionList& DamageCalculator::TryAddCondition(std::int32_t chanceDenominator,
                                                                   CharacterParameter& target,
                                                                   std::int32_t conditionId,
                                                                   ConditionList& conditions) {
    if (RandomUtil::Range(chanceDenominator) != 0)
        return conditions;
    if (!MasterData::HasInstance())
        return conditions;
    const RecordDictionary<ConditionRecord>* table = MasterData::Instance()->GetAll<ConditionRecord>();
    const ConditionRecord* record =
        table == nullptr ? nullptr : table->FindFirst([conditionId](const ConditionRecord& row) {
            return row.GetConditionId() == conditionId;
        });
    if (record == nullptr)
        return conditions;
    const CharacterParameter::IdTable affinities = target.GetStatusAffinities();
    // Affinities are keyed by the record's id, not by the condition id used to find it; a value of
    // 1 means immune.
    if (const auto it = affinities.find(record->GetId()); it != affinities.end() && it->second == 1) {
        Log("----------------");
        Log(fmt::format("the target is immune to condition {} (record {})", conditionId, record->GetId()));
        Log("----------------");
        return conditions;
    }
    if (!BattleUnitStatus::HasEffect(target, *record))
        return conditions;
    // The list holds pointers into the master data table and does not own the records.
    conditions.push_back(record);
    return conditions;
}

// Throws when actor or target is null, while a null command, item, owner or current action is
// handled. Once past that check, every path ends through the outcome lambda.
DamageInfo DamageCalculator::CalcPhysicalAttack(const PhysicalAttackInput& input) {
    const std::int32_t commandId = input.command == nullptr ? 0 : input.command->GetId();
    if (input.actor == nullptr || input.target == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("DamageCalculator::CalcPhysicalAttack: the {} parameters are null (command {})",
                        input.actor == nullptr ? "actor's" : "target's", commandId));
    CharacterParameter& actor = *input.actor;
    CharacterParameter& target = *input.target;
    // A null result marks the actor as a foe, and this one test selects the base formula, the
    // power source and the element source.
    auto* party = dynamic_cast<PartyMemberStatus*>(&actor);
    const OwnedCharacter* owner = input.actorOwner;
    const OwnedItem* item = input.item;
    const ItemRecord* use = item == nullptr ? nullptr : item->GetKindOneDetail();
    const EquipmentRecord* itemWeapon = item == nullptr ? nullptr : item->GetKindTwoDetail();
    const std::int32_t commandKind = input.commandKind;
    BattleManager& battle = BattleManager::Instance();
    BattleAction* current = battle.GetActionQueue().GetCurrentAction();

    DamageInfo info;
    // A reference into info, so conditions gathered later are part of what outcome returns; the
    // early exits return an empty list.
    ConditionList& conditions = info.ConditionData;
    const auto outcome = [&info](std::int32_t value, std::int32_t result, std::int32_t hitLanded) {
        info.Value = value;
        info.Result = result;
        info.HitLanded = hitLanded;
        return info;
    };

    // Set-up.
    IdList weaponElements;
    const IdList attributes = RecordGroups::CollectPairIdsD(input.attributeGroup);
    const BattleRules& rules = BattleRules::Current();
    // Two separate switches: weaponCommand admits the weapon's attack, elements and MP-paid
    // critical, while weaponSpecials admits dice, the action multiplier and the special weapon
    // effects.
    bool weaponCommand = rules.IsWeaponCommand(input.command);
    bool weaponSpecials = rules.AppliesWeaponSpecials(input.command);
    // Only a starting value: the hand's rate, the item's rate and the throw rule below each
    // overwrite it, so the last that applies wins.
    SetRate(actor.GetHitRate(true));
    std::int32_t power = input.command != nullptr ? input.command->GetInt(kPowerColumn)
                         : use != nullptr         ? use->GetInt(kItemPowerColumn)
                                                  : 0;
    std::int32_t critRate = actor.GetCriticalRate();
    const bool targetPowerMode =
        battle.IsActive() && current != nullptr && current->specialMode == kSpecialModeTargetPower;
    if (targetPowerMode) {
        weaponCommand = false;
        weaponSpecials = false;
    }
    // Stays 0 for foes and in target-power mode. The weapon checks accept only hands 1 and 2, so
    // no weapon rule matches then.
    std::int32_t slot = 0;
    if (party != nullptr && !targetPowerMode) {
        slot = current == nullptr ? 1 : current->GetAttackHand();
        SetRate(std::min(party->GetHitRateForSlot(slot, true), kMaxRate));
        critRate = party->GetCriticalRateForSlot(slot);
        if (weaponCommand && !input.noWeaponElements)
            weaponElements = party->GetAttackElementsForSlot(slot);
    }
    // Shields the rate from the later halvings and condition changes. Whether a roll is made still
    // depends on rate_ being kMaxRate.
    bool sureHit = false;
    bool halfDamageSureHit = false;
    if (item != nullptr && item->GetKind() == kItemAttackKind && use != nullptr &&
        use->GetInt(kItemAttackFlagColumn) == 1) {
        SetRate(std::min(use->GetInt(kItemRateColumn), kMaxRate));
        // An item of this sort has no chance of a random critical.
        critRate = 0;
        sureHit = true;
    }
    if (commandKind == kThrowKind) {
        SetRate(kMaxRate);
        sureHit = true;
    } else if (rate_ == kMaxRate) {
        // A rate already at the cap counts as certain, so conditions that would lower it are
        // ignored.
        sureHit = true;
    }
    const ConditionList& targetConditions = target.GetConditions();
    const ConditionList& actorConditions = actor.GetConditions();
    Log(fmt::format("physical attack: command {} (kind {}, attack kind {}), rate {}, power {}, critical {}%",
                    commandId, commandKind, input.calcInfo.attackKind, rate_, power, critRate));

    // Early outcomes.
    if (BattleUtility::HasMissCondition(targetConditions)) {
        Log("the target cannot be struck: miss");
        return outcome(0, DamageInfo::kMiss, 0);
    }
    if (BattleUtility::HasCondition(targetConditions, kTargetUntouchable)) {
        Log(fmt::format("the target holds condition {}: no damage", kTargetUntouchable));
        return outcome(0, DamageInfo::kNoDamage, 0);
    }
    float multiplierK = 1.0f;
    if (weaponSpecials) {
        std::int32_t dice = 0;
        // A dice weapon ends the calculation here: row, hit roll, defence, elements and critical
        // are all bypassed. Only the two target checks above come before it.
        if (CalcTables::TryRollDiceDamage(owner, slot, dice)) {
            if (BattleUtility::HasCondition(actorConditions, kActorBoost))
                dice = ScaleD(dice, 1.5);
            Log(fmt::format("dice weapon: {} damage", dice));
            return outcome(dice, DamageInfo::kNormal, 1);
        }
        multiplierK = CalcTables::GetActionKindMultiplier(current);
    }
    // Reached with a dice weapon only when weapon specials are off. The roll serves to recognise
    // the weapon and its damage is dropped, but the dice still go to the display. Unlike an evaded
    // blow, this miss reports HitLanded as 1.
    if (commandKind == kDiceMissKind) {
        std::int32_t unused = 0;
        if (CalcTables::TryRollDiceDamage(owner, slot, unused)) {
            Log("dice command with a dice weapon: miss");
            return outcome(0, DamageInfo::kMiss, 1);
        }
    }

    // Power and strength.
    std::int32_t strength = 0;
    // Foes use their own attack and a random strength of 56 to 63. Target-power mode uses the
    // target's attack and an even strength of 112 to 126. Other party attacks use twice the
    // actor's strength.
    if (party == nullptr) {
        power = WrapMath::Add(power, actor.GetAttack());
        strength = 56 + RandomUtil::RangeInclusive(7);
    } else if (targetPowerMode) {
        power = WrapMath::Add(power, target.GetAttack());
        strength = 112 + 2 * RandomUtil::RangeInclusive(7);
    } else {
        if (commandKind == kThrowKind)
            power = WrapMath::Add(power, ColumnOr0(itemWeapon, kWeaponPowerColumn));
        else if (weaponCommand)
            power = WrapMath::Add(power, owner != nullptr && owner->CheckHandEquipmentRule()
                                             ? actor.GetAttack()
                                             : party->GetAttackForSlot(slot));
        strength = WrapMath::Mul(2, actor.GetStrength());
    }
    // The cap applies to the doubled figure, so a party member gains nothing from strength above
    // 127 except the last point to 255.
    strength = std::min(strength, 255);
    const std::int32_t level = targetPowerMode ? target.GetLevel() : actor.GetLevel();

    // Base damage.
    std::int32_t damage =
        party == nullptr ? EnemyBaseDamage(strength, power, level) : PartyBaseDamage(strength, power, level);
    Log(fmt::format("base damage {} (level {}, strength {}, power {})", damage, level, strength, power));

    // Modifiers before the hit.
    if (!input.ignoresRows && !input.actorRowExempt && input.actorRow == kBackRow &&
        !CalcTables::IsRowExemptCommand(commandId) && commandKind != kThrowKind) {
        // Truncation makes the order count: 101 halved is 50 and then x1.25 is 62, whereas x1.25
        // first gives 126 and then 63.
        damage = Halve(damage);
        Log(fmt::format("back row: {}", damage));
    }
    if (const float m = CalcTables::GetAccessoryMultiplier(0, owner); m > 0.0f && commandKind == kMeleeKind) {
        damage = ScaleF(damage, m);
        // Makes the hit certain further down, and also rules out the MP-paid critical.
        halfDamageSureHit = true;
        Log(fmt::format("accessory x{}: {}, a certain hit", m, damage));
    }
    if (const float m = CalcTables::GetAccessoryMultiplier(1, owner); m > 0.0f && commandKind == kMeleeKind) {
        damage = ScaleF(damage, m);
        Log(fmt::format("accessory x{}: {}", m, damage));
    }
    // Unlike the two accessory rules above, this one applies to any command kind.
    if (const float m = CalcTables::GetAccessoryMultiplier(2, owner); m > 0.0f) {
        damage = ScaleF(damage, m);
        Log(fmt::format("accessory x{}: {}", m, damage));
    }
    if (multiplierK > 1.0f) {
        damage = ScaleF(damage, multiplierK);
        Log(fmt::format("action x{}: {}", multiplierK, damage));
    }
    if (const float j = CalcTables::GetWeaponKindMultiplier(slot); j > 1.0f) {
        damage = ScaleF(damage, j);
        Log(fmt::format("weapon kind x{}: {}", j, damage));
    }
    if (weaponSpecials && input.hpScalingWeapon) {
        Log("the HP-scaling weapon takes no condition boost");
    } else {
        // The two boosts multiply together: an actor with a power condition and the x1.5 condition
        // deals three times the damage.
        if (BattleUtility::HasAnyConditionOf(actorConditions, PowerConditions())) {
            damage = WrapMath::Mul(damage, 2);
            Log(fmt::format("power condition x2: {}", damage));
        }
        if (BattleUtility::HasCondition(actorConditions, kActorBoost)) {
            damage = ScaleD(damage, 1.5);
            Log(fmt::format("condition {} x1.5: {}", kActorBoost, damage));
        }
    }
    const std::string commandKey = TextKeyOf(input.command);
    if (input.command != nullptr && KeyIs(commandKey, kPercentageKeyText)) {
        // The column is a percentage: 150 turns 80 into 12000 x 0.01 = 120.
        damage = ScaleD(WrapMath::Mul(input.command->GetInt(kPercentageColumn), damage), 0.01);
        Log(fmt::format("percentage command: {}", damage));
    }

    // Hit rate and evasion.
    if (BattleUtility::HasCondition(actorConditions, kActorHitDown) && !sureHit)
        SetRate(rate_ / 2);
    // Stacks with the halving above, so a rate of 100 can fall to 25.
    if (input.targetHitDown && !sureHit)
        SetRate(rate_ / 2);
    std::int32_t evasion = commandKind == kNoEvasionKind ? 0 : target.GetEvasion(true);
    // The first match supplies only the wording of the log; whichever source applies, the effect
    // is the same full rate and zero evasion.
    const char* certainBy =
        halfDamageSureHit                                               ? "the accessory"
        : BattleUtility::HasCondition(actorConditions, kActorSureHitA)  ? "an actor condition"
        : BattleUtility::HasCondition(actorConditions, kActorSureHitB)  ? "an actor condition"
        : BattleUtility::HasCondition(targetConditions, kTargetSureHit) ? "a target condition"
        : DamageCalculatorContains(attributes, kCertainHitAttribute)    ? "the attribute"
        : BattleUtility::HasAnyConditionOf(targetConditions, PhysicalSureHitConditions())
            ? "a target condition"
        : input.calcInfo.certainHitBonus ? "the certain-hit bonus"
                                         : nullptr;
    if (certainBy != nullptr) {
        SetRate(kMaxRate);
        evasion = 0;
        Log(fmt::format("certain hit by {}", certainBy));
    } else if (!sureHit) {
        // Both groups can apply in turn: below the cap, a rate of 40 rises to 50 and then drops to
        // 37.
        if (BattleUtility::HasAnyConditionOf(targetConditions, RateUpConditions()))
            SetRate(std::min(ScaleD(rate_, 1.25), kMaxRate));
        if (BattleUtility::HasAnyConditionOf(targetConditions, RateDownConditions()))
            SetRate(std::min(ScaleD(rate_, 0.75), kMaxRate));
    }

    // Damage conditions and spread.
    if (BattleUtility::HasCondition(actorConditions, kActorDoubleDamage))
        damage = WrapMath::Mul(damage, 2);
    // Cancels the doubling above when the actor holds both conditions.
    if (BattleUtility::HasCondition(actorConditions, kActorHalfDamage))
        damage = damage / 2;
    // f runs from 224 to 255, so a damage of 1000 ends between 875 and 996. It is drawn before the
    // hit roll, which means a miss uses up this draw too.
    const std::int32_t f = 224 + RandomUtil::RangeInclusive(31);
    damage = Spread(damage, f);
    Log(fmt::format("spread {}/256: {}", f, damage));

    // The hit roll.
    if (rate_ != kMaxRate) {
        // Reached only below the full rate; at kMaxRate evasion has no influence at all.
        const std::int32_t threshold = HitThreshold(rate_, evasion);
        const std::int32_t roll = HitRoll(RandomUtil::RangeInclusive(255));
        Log(fmt::format("hit roll {} against {} (rate {}, evasion {})", roll, threshold, rate_, evasion));
        // A blow lands only when the roll is below the threshold: with a threshold of 92, rolls 0
        // to 91 hit and 92 to 99 miss.
        if (roll >= threshold)
            return outcome(0, DamageInfo::kMiss, 0);
    }

    // After the hit.
    const bool sharedDamage = BattleUtility::IsGuardedFrom(&target, input.command);
    // Skipping defence leaves out the whole block below, including the target's row, its
    // protective conditions, the halving between party members and the x1.5 of the certain-hit
    // bonus.
    const char* defenseSkippedBy = weaponSpecials && input.hpScalingWeapon ? "the HP-scaling weapon"
                                   : DamageCalculatorContains(attributes, kIgnoreDefenseAttribute)
                                       ? "the attribute"
                                   : weaponSpecials && input.lostHpWeapon ? "the lost-HP weapon"
                                   : input.defenseIgnoringItem            ? "the item"
                                                                          : nullptr;
    if (defenseSkippedBy != nullptr) {
        Log(fmt::format("defence ignored by {}", defenseSkippedBy));
    } else {
        // Keeps 170/256 of the damage, about two thirds, split by bytes: 1000 gives 3 x 170 + 232
        // x 170 / 256 = 510 + 154 = 664.
        if (BattleUtility::HasCondition(targetConditions, kTargetGuarded))
            damage = WrapMath::Add(WrapMath::Mul(damage / 256, 170), (damage % 256) * 170 / 256);
        // Healing weapons and throws skip the defence value only; row, conditions and the other
        // cuts in this block still apply to them.
        if (!CalcTables::IsHealingWeaponAttack(owner, input.command, slot) && commandKind != kThrowKind)
            damage = AfterDefense(damage, target.GetDefense());
        if (!input.ignoresRows && input.targetRow == kBackRow)
            damage = Halve(damage);
        if (BattleUtility::HasCondition(targetConditions, kTargetHalfDamage))
            damage = Halve(damage);
        // Both sides must be party members, so blows between foes are not halved.
        if (party != nullptr && dynamic_cast<const PartyMemberStatus*>(&target) != nullptr)
            damage = Halve(damage);
        if (input.calcInfo.certainHitBonus)
            damage = ScaleD(damage, 1.5);
        Log(fmt::format("after defence: {}", damage));
    }
    // Holding both conditions still doubles only once. This sits outside the defence block and so
    // also affects blows that ignore defence.
    if (BattleUtility::HasCondition(targetConditions, kTargetDoubleDamageA) ||
        BattleUtility::HasCondition(targetConditions, kTargetDoubleDamageB))
        damage = WrapMath::Mul(damage, 2);

    // Elements and kinds.
    IdList attackElements = actor.GetAttackElements();
    // A party member's own attack elements are replaced: by the item's single element when there
    // is an item, otherwise by the hand's elements, which stay empty unless a weapon command
    // filled them during set-up.
    if (party != nullptr) {
        if (item != nullptr)
            attackElements = {commandKind == kThrowKind ? ColumnOr0(itemWeapon, kWeaponElementColumn)
                                                        : ColumnOr0(use, kItemElementColumn)};
        else
            attackElements = weaponElements;
    }
    // Gathers the affinity code of every element that matches, so several codes can be present at
    // once and the chain below must rank them.
    IdList kinds;
    for (const auto& [element, code] : target.GetElementAffinities())
        if (DamageCalculatorContains(attackElements, element))
            kinds.push_back(code);
    bool bonusKindHit = false;
    bool sameKindHit = false;
    // Party attackers can gain from the target's kind through the weapon in the hand; foes instead
    // lose half against a target that shares a kind with them.
    if (party != nullptr) {
        if (input.command != nullptr && (commandKind == kWeaponKind || commandKind == kMeleeKind))
            bonusKindHit = SharesAny(party->GetBonusKindsForSlot(slot), target.GetKinds());
    } else {
        sameKindHit = SharesAny(actor.GetKinds(), target.GetKinds());
    }
    // The order is a ranking: absorb beats no effect, which beats half, which beats weak. A target
    // that absorbs one attack element and is weak to another therefore absorbs the blow.
    if (DamageCalculatorContains(kinds, kAbsorb)) {
        damage = WrapMath::Negate(damage);
        Log(fmt::format("absorbed: {}", damage));
    } else if (DamageCalculatorContains(kinds, kNone)) {
        Log("the element does nothing");
        // Leaves before the critical stage, so a blow without effect costs no MP.
        return outcome(0, DamageInfo::kNoDamage, 1);
    } else if (DamageCalculatorContains(kinds, kHalf)) {
        damage = damage / 2;
        Log(fmt::format("element halved: {}", damage));
    } else if (DamageCalculatorContains(kinds, kWeak)) {
        damage = WrapMath::Mul(damage, 2);
        Log(fmt::format("element doubled: {}", damage));
    } else if (bonusKindHit) {
        // No change to the damage here; the gain comes from bonusKindHit forcing a critical below,
        // which happens even when an elemental branch was taken instead.
        Log("the weapon is strong against the target's kind");
    } else if (sameKindHit) {
        damage = damage / 2;
        Log(fmt::format("same kind halved: {}", damage));
    }

    // Special weapons and the critical.
    if (weaponSpecials && input.hpScalingWeapon) {
        // Scales by level and remaining HP in base-256 parts, then divides by 64 and adds 1.
        // Damage 100 at level 32 gives 3200 / 64 + 1 = 51 at full HP. With 1000 of 2000 HP the
        // factor is 4 x 32 / 8 = 16, which gives 26.
        const std::int32_t low = damage % 256;
        const std::int32_t high = damage / 256;
        const float mult =
            std::fmod(static_cast<float>(WrapMath::Mul(actor.GetCurrentHp() / 256 + 1, level)) /
                          static_cast<float>(actor.GetMaxHp() / 256 + 1),
                      256.0f);
        const std::int32_t a = WrapMath::Truncate(static_cast<float>(low) * mult);
        const std::int32_t b = WrapMath::Add(WrapMath::Truncate(static_cast<float>(high) * mult), a / 256);
        damage = WrapMath::Add(WrapMath::Add(WrapMath::Mul(b, 256), a % 256) / 64, 1);
        Log(fmt::format("HP-scaling weapon: {}", damage));
    }
    bool isCritical = false;
    std::int32_t cost = 0;
    // The first source that applies settles the critical, and the random draw is made only when
    // none does. MP is taken here, after the hit roll, so a miss is free.
    if (weaponCommand && !halfDamageSureHit && CalcTables::TryMpCritical(owner, input.command, slot, cost)) {
        // TryMpCritical answers true only when owner and parameters exist, so neither is checked
        // again.
        PartyMemberStatus* ownerParameters = owner->GetParameters();
        ownerParameters->SetCurrentMp(WrapMath::Sub(ownerParameters->GetCurrentMp(), cost));
        if (current != nullptr)
            current->mpCritical = true;
        isCritical = true;
        Log(fmt::format("critical paid with {} MP", cost));
    } else if (bonusKindHit) {
        isCritical = true;
    } else if (input.command != nullptr && KeyIs(commandKey, kAlwaysCriticalKeyText)) {
        isCritical = true;
    } else {
        // The draw runs from 0 to 99: a rate of 25 succeeds on 0 to 24, and a rate of 0 never
        // does.
        isCritical = RandomUtil::RangeInclusive(99) < critRate;
    }
    if (isCritical) {
        // Keeps the sign, so a critical on an absorbing target doubles the healing.
        damage = WrapMath::Mul(damage, 2);
        Log(fmt::format("critical: {}", damage));
    }
    if (weaponSpecials && input.lostHpWeapon) {
        const double lost = static_cast<double>(WrapMath::Sub(actor.GetMaxHp(), actor.GetCurrentHp()));
        // The product is negative, so subtracting it adds damage: 500 lost HP add 600. Coming
        // after the critical, this part is not doubled.
        damage = WrapMath::Sub(damage, WrapMath::Truncate(lost * -1.2));
        Log(fmt::format("lost-HP weapon: {}", damage));
    }
    damage = ScaleF(damage, input.damageScale);
    // Item attacks and positive at-least-one blows take this branch and so avoid the split for
    // several targets.
    if (input.itemAttack || (DamageCalculatorContains(attributes, kAtLeastOneAttribute) && damage > 0)) {
        damage = std::max(damage, 1);
    } else if (input.targetCount == 1) {
        if (KindRules::IsKind_2_4_8_9_16(input.calcInfo.attackKind))
            Log("one target of a spread attack: the damage is not split");
    } else if (input.targetCount > 1 && damage > 0) {
        // Halves once whatever the number of targets, so two and five give the same figure; 1
        // would truncate to 0 and is held at 1.
        damage = std::max(ScaleD(damage, 0.5), 1);
        Log(fmt::format("split among {} targets: {}", input.targetCount, damage));
    }
    // The limit works in both directions, bounding healing as well as damage.
    damage = std::clamp(damage, -kDamageLimit, kDamageLimit);
    std::int32_t result = isCritical ? DamageInfo::kCritical : DamageInfo::kNormal;
    if (weaponSpecials && input.command != nullptr) {
        // Damage that is already negative is left alone, so absorption does not turn the healing
        // back into harm.
        if (CalcTables::IsHealingWeaponAttack(owner, input.command, slot) && damage >= 0) {
            damage = -damage;
            Log(fmt::format("healing weapon: {}", damage));
        }
        if (CalcTables::IsDrainAttack(owner, commandId, slot)) {
            // The drain cannot exceed the HP the actor is missing: at 950 of 1000, a blow of 200
            // becomes 50, and at full HP it becomes 0.
            damage = std::min(damage, WrapMath::Sub(actor.GetMaxHp(), actor.GetCurrentHp()));
            Log(fmt::format("draining weapon: {}", damage));
        }
        if (CalcTables::IsItemInHand(owner, CalcTables::kMpDrainWeaponId, slot)) {
            // The value now counts MP and is bounded by what the target has left; an actor with
            // full MP takes none. The result code tells the receiver which gauge is meant.
            damage = std::min(damage, target.GetCurrentMp());
            if (actor.GetMaxMp() == actor.GetCurrentMp())
                damage = 0;
            result = DamageInfo::kMpDamage;
            Log(fmt::format("MP-draining weapon: {} MP", damage));
        }
    }
    // Overrides the critical and MP codes, so a drain that takes nothing is reported as no damage.
    if (damage == 0)
        result = DamageInfo::kNoDamage;
    // Two independent draws, so one blow can add both conditions, one or neither. Dice weapons
    // returned earlier and do not get here.
    if (weaponSpecials && BattleUtility::HasCondition(actorConditions, kActorAddsConditions))
        for (std::int32_t id : {kAddedConditionA, kAddedConditionB})
            TryAddCondition(kAddedConditionChance, target, id, conditions);
    // The damage goes to the seam when one is installed, and the target itself receives 0 and no
    // conditions. Running after the zero check keeps the result code normal instead of no damage.
    if (sharedDamage) {
        if (const BattleSeams& seams = BattleSeams::Current(); seams.absorbDamage)
            seams.absorbDamage(damage);
        Log(fmt::format("{} damage shared by the guard", damage));
        damage = 0;
        conditions = ConditionList{};
        result = DamageInfo::kNormal;
    }
    // Comes after the limit, so a throw can reach twice kDamageLimit; a guarded throw is already 0
    // and stays there.
    if (commandKind == kThrowKind)
        damage = ScaleF(damage, 2.0f);
    Log(fmt::format("outcome: {} (code {}), target HP {} -> {}", damage, result, target.GetCurrentHp(),
                    WrapMath::Sub(target.GetCurrentHp(), damage)));
    return outcome(damage, result, 1);
}

}  // namespace game
