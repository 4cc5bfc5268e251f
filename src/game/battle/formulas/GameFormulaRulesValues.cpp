// The value operations of the game's battle formula rules.

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/GameFormulaRules.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/core/WrapMath.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// Command (ability) columns.
constexpr int kKindColumn = 4;
// The element and power columns have different numbers in a command and in an item's effect
// record, so a value must be read with the constant of its own record type.
constexpr int kGameFormulaRulesValuesElementColumn = 5;
constexpr int kGameFormulaRulesValuesPowerColumn = 9;
constexpr int kRateColumn = 14;
constexpr int kFlagListColumn = 21;
constexpr int kLinkedEffectColumn = 29;
constexpr int kGroupColumn = 34;
constexpr int kSecondColumn = 35;
constexpr int kThirdColumn = 36;
// An item's effect record (its kind-1 detail): rate, element, power, the item-attack flag, the linked effect.
constexpr int kGameFormulaRulesValuesItemRateColumn = 6;
constexpr int kGameFormulaRulesValuesItemElementColumn = 5;
constexpr int kGameFormulaRulesValuesItemPowerColumn = 8;
constexpr int kItemAttackColumn = 17;
constexpr int kItemLinkedEffectColumn = 13;
// Weapon record columns read for the hand-weapon rule.
constexpr int kGameFormulaRulesValuesWeaponKindColumn = 2;
constexpr int kWeaponRowColumn = 16;
constexpr std::int32_t kTwoHandKind = 2;
constexpr std::int32_t kItemKindUse = 1;
constexpr std::int32_t kRowIgnoringCommandKind = 602;
constexpr std::int32_t kSpecialCommandKind = 623;
constexpr std::int32_t kEntryCheckedCommand = 134;
constexpr std::int32_t kHpScalingWeapon = 30;
constexpr std::int32_t kLostHpWeapon = 11;
constexpr std::int32_t kItem20 = 20;
// Used in two ways: TryInflictCondition compares it with a condition record's id, TryKnockOut with
// the condition id stored inside a record.
constexpr std::int32_t kKnockOutCondition = 5;
constexpr std::int32_t kLinkedKnockOutFlag = 4;
// A condition record whose int 2 is 2 takes hold without a roll.
constexpr int kConditionModeColumn = 2;
constexpr std::int32_t kUnrolledMode = 2;
constexpr std::int32_t kRecoveryLimit = 9999;
constexpr std::int32_t kGameFormulaRulesValuesBackRow = 2;

// Reading a missing record as 0 lets the item branches run without a command, an item or an effect
// record: power, rate and element all become 0 instead of needing separate tests.
std::int32_t GameFormulaRulesValuesColumnOr0(const MasterRecord* record, int column) {
    return record == nullptr ? 0 : record->GetInt(column);
}

const ItemRecord* EffectRecordOf(const OwnedItem* item) {
    return item == nullptr ? nullptr : item->GetKindOneDetail();
}

const EquipmentRecord* GameFormulaRulesValuesWeaponRecordOf(const OwnedItem* item) {
    return item == nullptr ? nullptr : item->GetKindTwoDetail();
}

// Answers 0 when the slot is empty or the item has no kind-3 detail, so callers should ask for
// non-zero armour ids.
std::int32_t ArmourIdOf(const OwnedItem* item) {
    const Table11Record* armour = item == nullptr ? nullptr : item->GetKindThreeDetail();
    return armour == nullptr ? 0 : armour->GetId();
}

// An accessory of the armour id in slot 5 or slot 6 of the character.
bool WearsAccessory(const OwnedCharacter* character, std::int32_t armourId) {
    return ArmourIdOf(CalcTables::ItemIn(character, 5)) == armourId ||
           ArmourIdOf(CalcTables::ItemIn(character, 6)) == armourId;
}

// An item of kind 1 whose effect record carries the item-attack flag.
bool IsItemAttack(const OwnedItem* item) {
    // The effect record is fetched before the item is tested, which is fine because the helper
    // answers null for a null item.
    const ItemRecord* effect = EffectRecordOf(item);
    return item != nullptr && item->GetKind() == kItemKindUse && effect != nullptr &&
           effect->GetInt(kItemAttackColumn) == 1;
}

bool GameFormulaRulesValuesContains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const MasterRecord* LinkedEffect(std::int32_t id) {
    return RecordLookup::Find<GameFormulaRules::LinkedEffectRecord>(id);
}

void Trace(const std::string& line) {
    BattleManager::Instance().AddLogLine(line);
}

}  // namespace

// Fills what the ability and recovery formulas have in common from the fields set by Init. The
// stat mode, defence, halving and keep-whole settings stay at their defaults, so a caller that
// needs them sets them on the returned input before calculating.
AbilityDamageInput GameFormulaRules::AbilityInput(std::int32_t power, std::int32_t rate,
                                                  std::vector<std::int32_t> elements, std::int32_t flagListId,
                                                  std::int32_t formulaType) const {
    AbilityDamageInput input;
    input.actor = actor_;
    input.target = target_;
    input.owner = actorCharacter_;
    input.power = power;
    input.calcInfo = calcInfo_;
    input.rate = rate;
    // The list was passed by value, so it can be moved in. Callers that move their own list into
    // this call must not read it afterwards.
    input.elements = std::move(elements);
    input.targetCount = targetCountDivisor_;
    input.formulaType = formulaType;
    input.flagListId = flagListId;
    return input;
}

// Works in three stages: gates, a PhysicalAttackInput filled from the fields of Init and the
// current action, then corrections to the calculator's answer. Nullification comes before the
// block roll, and a miss skips the roll.
std::unique_ptr<ActionResult> GameFormulaRules::CalcPhysicalDamage() {
    BattleManager& battle = BattleManager::Instance();
    const BattleAction* current = battle.GetActionQueue().GetCurrentAction();
    // Without a current action the attack counts as made with hand 1. The hand decides which
    // weapon the two weapon tests below look at.
    const std::int32_t hand = current == nullptr ? 1 : current->GetAttackHand();
    // Here it is the actor who must not be knocked out. The ability and recovery operations test
    // the target instead, so a physical attack on a knocked-out target is not stopped by this
    // gate.
    if (IsKnockedOut(actor_) || IsBlocked() || FailsLevelRule())
        return Miss();
    if (command_ != nullptr && command_->GetId() == kEntryCheckedCommand && calcInfo_.record != nullptr) {
        const std::int32_t recordId = calcInfo_.record->GetId();
        // Command 134 misses when an entry registered for the same record is disabled. A record
        // with no entry at all passes, and so does a computation whose CalcInfo has no record.
        for (const BattleManager::RegisteredEntry& entry : battle.GetRegisteredEntries())
            if (entry.recordId == recordId && !entry.enabled)
                return Miss();
    }
    PhysicalAttackInput input;
    input.actor = actor_;
    input.target = target_;
    input.actorOwner = actorCharacter_;
    input.targetOwner = targetCharacter_;
    input.calcInfo = calcInfo_;
    input.command = command_;
    input.item = item_;
    // The accessory is looked for on the target, since it works against the attacker's hit rate.
    input.targetHitDown = WearsAccessory(targetCharacter_, kHitDownArmour);
    input.hpScalingWeapon = CalcTables::IsWeaponInHandOneOf(actorCharacter_, {kHpScalingWeapon}, hand);
    input.lostHpWeapon = CalcTables::IsWeaponInHandOneOf(actorCharacter_, {kLostHpWeapon}, hand);
    input.actorRow = actorRow_;
    input.targetRow = targetRow_;
    input.flagA = actorIsCentre_;
    input.flagB = targetIsCentre_;
    input.actorRowExempt =
        actor_ != nullptr && BattleUtility::HasCondition(actor_->Conditions(), kActorRowExempt);
    input.commandKind = GameFormulaRulesValuesColumnOr0(command_, kKindColumn);
    input.attributeGroup = GameFormulaRulesValuesColumnOr0(command_, kFlagListColumn);
    // The hand weapons (those not of the two-hand kind) all ignore rows.
    std::vector<const EquipmentRecord*> handWeapons;
    // Slots 1 and 2 are the hands. Empty slots, items without a weapon record and two-hand weapons
    // are left out, so they neither grant the row exemption nor prevent it.
    for (std::int32_t slot : {1, 2})
        if (const EquipmentRecord* weapon =
                GameFormulaRulesValuesWeaponRecordOf(CalcTables::ItemIn(actorCharacter_, slot));
            weapon != nullptr && weapon->GetInt(kGameFormulaRulesValuesWeaponKindColumn) != kTwoHandKind)
            handWeapons.push_back(weapon);
    // The emptiness test is needed because all_of is true for an empty list, which would let an
    // unarmed actor ignore rows. Two weapons with row flags 1 and 1 ignore rows, while 1 and 0 do
    // not.
    input.ignoresRows = !handWeapons.empty() && std::all_of(handWeapons.begin(), handWeapons.end(),
                                                            [](const EquipmentRecord* weapon) {
                                                                return weapon->GetInt(kWeaponRowColumn) == 1;
                                                            });
    if (item_ != nullptr) {
        input.defenseIgnoringItem = CalcTables::IsDefenseIgnoringItem(item_);
        // An item attack ignores rows whatever the hand weapons say. These later assignments only
        // ever set the flag to true, so their order does not matter, but they must follow the
        // weapon test, which assigns it outright.
        if (IsItemAttack(item_)) {
            input.itemAttack = true;
            input.ignoresRows = true;
        }
    }
    if (input.commandKind == kRowIgnoringCommandKind)
        input.ignoresRows = true;
    input.damageScale = rate_;
    input.targetCount = targetCountDivisor_;
    input.noWeaponElements = current != nullptr && current->suppressWeaponElement;

    DamageInfo info = DamageCalculator().CalcPhysicalAttack(input);
    ApplyNullification(info.Value, info.Result);
    // The calculator lists condition records by their own type while a result takes plain master
    // records, so the pointers are copied into a list of the base type.
    const std::vector<const MasterRecord*> records(info.ConditionData.begin(), info.ConditionData.end());
    auto result = Result(info.Value, info.Result, 0, &records);
    // A miss needs no block roll. A nullified blow still goes through it, although its value is 0
    // already.
    if (info.Result != BasicActionResult::Miss) {
        const BattleSeams& seams = BattleSeams::Current();
        // The roll needs both a unit for the target and a hook that is set. Without either the
        // blow simply stands.
        if (BattleUnit* unit = FindUnit(target_);
            unit != nullptr && seams.rollBlockChance && seams.rollBlockChance(*unit, command_)) {
            Trace("the blow is blocked");
            // A block removes the damage alone: the kind and the listed conditions stay as the
            // calculation left them.
            result->SetValue(0);
        }
    }
    return result;
}

// How the rules' own inputs become the ability formula's: a hand weapon's ability reads strength, a
// defence-ignoring item skips the magic defence, the back row halves the base, and the special abilities
// (the listed commands, command kind 623, an item attack, item 20) keep their damage whole. The modifier,
// the extra value, the command's ints 4 and 13, the centre flags and the listed-effect flag take no part in
// the game's formula.
std::unique_ptr<ActionResult> GameFormulaRules::CalcAbilityDamageEx(std::int32_t /*modifier*/,
                                                                    std::int32_t power,
                                                                    std::int32_t /*extra*/) {
    // Tests the target, not the actor, so a knocked-out actor does not stop the calculation here.
    if (IsKnockedOut(target_) || IsBlocked() || FailsLevelRule())
        return Miss();
    std::int32_t rate = 0;
    std::vector<std::int32_t> elements;
    std::int32_t flagListId = 0;
    bool weapon = false;
    bool listedItem = false;
    const ItemRecord* effect = EffectRecordOf(item_);
    if (command_ != nullptr) {
        // A power of 0 means that the command's own power applies, so a caller cannot ask for a
        // true zero this way. The fallback comes before the same-level rule, which multiplies
        // whichever power was chosen.
        if (power == 0)
            power = command_->GetInt(kGameFormulaRulesValuesPowerColumn);
        rate = command_->GetInt(kRateColumn);
        flagListId = command_->GetInt(kFlagListColumn);
        elements = ElementsOf(command_);
        // With a command, the item only matters for whether it has a weapon record. That switches
        // the formula to strength, while power, rate and elements still come from the command.
        weapon = GameFormulaRulesValuesWeaponRecordOf(item_) != nullptr;
    } else {
        // Without a command the power argument is overwritten, even when it is not 0. An item with
        // no effect record leaves power, rate and element at 0.
        power = GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemPowerColumn);
        rate = GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemRateColumn);
        elements = {GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemElementColumn)};
        listedItem = CalcTables::IsDefenseIgnoringItem(item_);
    }
    const std::string sameLevelKey = RuleDataTables::GetText(kSameLevelKeyText);
    // Needs a command whose text 0 equals the key, and both sides present at equal levels. A power
    // of 12 becomes 96 when both are level 20 and stays 12 at levels 20 and 21.
    if (command_ != nullptr && !sameLevelKey.empty() && command_->GetString(0) == sameLevelKey &&
        actor_ != nullptr && target_ != nullptr && actor_->GetLevel() == target_->GetLevel()) {
        power = WrapMath::Mul(power, 8);
        Trace(fmt::format("same level: power x 8 = {}", power));
    }
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    // Row 2 alone does not halve the base: the current action must carry specialFlagB as well.
    // Without a current action there is no halving.
    const bool backRow =
        current != nullptr && current->specialFlagB && actorRow_ == kGameFormulaRulesValuesBackRow;
    const std::int32_t commandId = command_ == nullptr ? 0 : command_->GetId();
    // One of the three cases is enough, and an item attack counts even when a command is present.
    const bool special =
        (command_ != nullptr && GameFormulaRulesValuesContains(ListedCommandIds(), commandId)) ||
        GameFormulaRulesValuesColumnOr0(command_, kKindColumn) == kSpecialCommandKind || IsItemAttack(item_);

    AbilityDamageInput input =
        AbilityInput(power, rate, std::move(elements), flagListId, AbilityDamageInput::kScaledWithVariance);
    input.statMode = weapon ? AbilityDamageInput::kStrengthStat : AbilityDamageInput::kMagicStat;
    input.ignoreDefense = listedItem;
    input.halve = backRow;
    input.keepWhole = special;
    DamageInfo info = DamageCalculator().CalcAbilityDamage(input);
    ApplyNullification(info.Value, info.Result);
    // The sub value tells the caller whether the calculation passed its hit evaluation. It is
    // passed on unchanged even when the target's condition has set the value to 0.
    return Result(info.Value, info.Result, info.HitLanded);
}

// Takes power, rate and elements from the command if there is one, else from the item's effect
// record, and uses the scaled formula with variance. The warded-target gate of the damage
// operations is not applied to recovery.
std::unique_ptr<ActionResult> GameFormulaRules::CalcRecovery() {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    const ItemRecord* effect = EffectRecordOf(item_);
    AbilityDamageInput input =
        command_ != nullptr
            ? AbilityInput(command_->GetInt(kGameFormulaRulesValuesPowerColumn),
                           command_->GetInt(kRateColumn), ElementsOf(command_),
                           command_->GetInt(kFlagListColumn), AbilityDamageInput::kScaledWithVariance)
            : AbilityInput(
                  GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemPowerColumn),
                  GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemRateColumn),
                  {GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemElementColumn)}, 0,
                  AbilityDamageInput::kScaledWithVariance);
    std::int32_t value = DamageCalculator().CalcRecovery(input);
    std::int32_t kind = BasicActionResult::Recovery;
    // The kind is a local needed for the reference parameter. Nullification never changes a
    // recovery's kind, so only the value can come back different.
    ApplyNullification(value, kind);
    return Result(value, BasicActionResult::Recovery);
}

// Runs the same steps as CalcRecovery with two differences: the power comes from the caller and
// the formula type is the fixed one. A power of 0 stays 0 here, with no fallback to the command's
// own.
std::unique_ptr<ActionResult> GameFormulaRules::CalcRecoveryWithPower(std::int32_t power) {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    const ItemRecord* effect = EffectRecordOf(item_);
    AbilityDamageInput input =
        command_ != nullptr
            ? AbilityInput(power, command_->GetInt(kRateColumn), ElementsOf(command_),
                           command_->GetInt(kFlagListColumn), AbilityDamageInput::kFixed)
            : AbilityInput(
                  power, GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemRateColumn),
                  {GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemElementColumn)}, 0,
                  AbilityDamageInput::kFixed);
    std::int32_t value = DamageCalculator().CalcRecovery(input);
    std::int32_t kind = BasicActionResult::Recovery;
    ApplyNullification(value, kind);
    return Result(value, BasicActionResult::Recovery);
}

// Uses the caller's power with the fixed formula type, so 0 is not replaced by the command's power
// and the same-level rule is not applied. Unlike CalcAbilityDamageEx, it also looks up a linked
// effect record for the ward armour.
std::unique_ptr<ActionResult> GameFormulaRules::CalcAbilityDamage(std::int32_t power) {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    const ItemRecord* effect = EffectRecordOf(item_);
    std::int32_t rate = 0;
    std::vector<std::int32_t> elements;
    std::int32_t flagListId = 0;
    const MasterRecord* linked = nullptr;
    bool item20 = false;
    if (command_ != nullptr) {
        rate = command_->GetInt(kRateColumn);
        flagListId = command_->GetInt(kFlagListColumn);
        elements = ElementsOf(command_);
        linked = LinkedEffect(command_->GetInt(kLinkedEffectColumn));
    } else {
        rate = GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemRateColumn);
        elements = {GameFormulaRulesValuesColumnOr0(effect, kGameFormulaRulesValuesItemElementColumn)};
        linked = LinkedEffect(GameFormulaRulesValuesColumnOr0(effect, kItemLinkedEffectColumn));
        // The item's id is only looked at when there is no command, so item 20 used through a
        // command does not keep its damage whole.
        item20 = item_ != nullptr && item_->GetId() == kItem20;
    }
    AbilityDamageInput input =
        AbilityInput(power, rate, std::move(elements), flagListId, AbilityDamageInput::kFixed);
    input.keepWhole = item20;
    DamageInfo info = DamageCalculator().CalcAbilityDamage(input);
    ApplyNullification(info.Value, info.Result);
    // Both corrections leave a miss alone and turn other kinds except recovery into Nullified with
    // value 0, so the second finds nothing left to do when the first has applied. A missing linked
    // record makes this one do nothing.
    ApplyWardEquipment(info.Value, info.Result, linked);
    return Result(info.Value, info.Result);
}

// Restores the amount written in the record without calling the calculator, so rate, elements and
// number of targets have no effect on it.
std::unique_ptr<ActionResult> GameFormulaRules::CalcColumnRecovery() {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    std::int32_t amount = 0;
    if (command_ != nullptr) {
        // This is the amount used unless a stored share replaces it below. The share is taken
        // before nullification, so it is used up even if the target's condition then reduces the
        // recovery to 0. The item branch never asks for it.
        amount = command_->GetInt(kGameFormulaRulesValuesPowerColumn);
        // A drawing bearer (condition 612) armed by the cover step recovers its share instead, once.
        if (BattleUnit* unit = FindUnit(target_); unit != nullptr)
            if (ConditionBehaviour612* drawing = ConditionBehaviour612::FindOn(*unit))
                if (const std::optional<std::int32_t> stored = drawing->TakeArmedAmount())
                    amount = *stored;
    } else {
        amount =
            GameFormulaRulesValuesColumnOr0(EffectRecordOf(item_), kGameFormulaRulesValuesItemPowerColumn);
    }
    std::int32_t kind = BasicActionResult::Recovery;
    ApplyNullification(amount, kind);
    return Result(amount, kind);
}

std::unique_ptr<ActionResult> GameFormulaRules::CalcFixedRecovery(std::int32_t amount) {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    std::int32_t kind = BasicActionResult::Recovery;
    ApplyNullification(amount, kind);
    // The cap is applied to this operation's amount only: 12000 restores 9999, and 500 stays 500.
    // There is no lower bound, so a negative amount passes through.
    return Result(std::min(amount, kRecoveryLimit), kind);
}

std::unique_ptr<ActionResult> GameFormulaRules::CalcDividedDamage(std::int32_t divisor) {
    if (IsKnockedOut(target_) || FailsLevelRule())
        return Miss();
    // This test must stay ahead of the division. It comes after the gates, so the log line appears
    // only when nothing else has already caused the miss.
    if (divisor == 0) {
        Trace("divided damage: a divisor of 0 misses");
        return Miss();
    }
    const std::int32_t whole =
        command_ != nullptr
            ? command_->GetInt(kGameFormulaRulesValuesPowerColumn)
            : GameFormulaRulesValuesColumnOr0(EffectRecordOf(item_), kGameFormulaRulesValuesItemPowerColumn);
    // The record's power is divided by the caller's divisor, not by the target-count divisor from
    // Init: power 100 with divisor 4 gives 25. A missing item or effect record counts as 0 and
    // still answers a hit.
    std::int32_t value = WrapMath::Div(whole, divisor);
    std::int32_t kind = BasicActionResult::Hit;
    ApplyNullification(value, kind);
    return Result(value, kind);
}

// Has no gates at all, so a knocked-out target or a failed level rule does not turn it into a
// miss. A maximum MP of 400 gives 50, and a null target gives 0.
std::unique_ptr<ActionResult> GameFormulaRules::CalcEighthMpRecovery() {
    std::int32_t value = target_ == nullptr ? 0 : WrapMath::Scale(target_->GetMaxMp(), 0.125);
    std::int32_t kind = BasicActionResult::Recovery;
    ApplyNullification(value, kind);
    return Result(value, kind);
}

// Checks the actor first, then the target's condition 604, then the level rule. Since all three
// answer the same miss, their order does not show in the result.
std::unique_ptr<ActionResult> GameFormulaRules::CalcLevelDamage() {
    if (IsKnockedOut(actor_))
        return Miss();
    if (target_ != nullptr && BattleUtility::HasCondition(target_->GetConditions(), kNoLevelDamage))
        return Miss();
    if (FailsLevelRule())
        return Miss();
    // The thrown item's weapon record may be null, and it is then passed to the calculator as
    // null.
    std::int32_t value =
        DamageCalculator().CalcThrowDamage(actor_, target_, GameFormulaRulesValuesWeaponRecordOf(item_));
    std::int32_t kind = BasicActionResult::Hit;
    ApplyNullification(value, kind);
    return Result(value, kind);
}

// Leaves the outcome to the calculator's item roll and translates its answer into a result.
// Nullification is not applied, so a target holding condition 11 can still be stolen from.
std::unique_ptr<ActionResult> GameFormulaRules::CalcSteal() {
    if (IsKnockedOut(actor_) || FailsLevelRule())
        return Miss();
    // The accessory must be worn by the actor, in slot 5 or 6. An actor with no party character
    // behind it is looked up with a null character.
    const bool doubled = WearsAccessory(actorCharacter_, kTakeDoublingArmour);
    const ItemTakeResult take = DamageCalculator().RollItemTake(actor_, target_, doubled);
    auto result = Result(take.Value, take.Code);
    result->SetExtra(take.Slot);
    return result;
}

// Hands the command's text 0 and its ints 34, 35 and 36 to the calculator, which picks the effect
// by key. No gate runs first, so whether the effect misses is the calculator's decision. Without a
// command, the key is empty and the three numbers are 0.
std::unique_ptr<ActionResult> GameFormulaRules::CalcKeyedEffect() {
    const std::string key = command_ == nullptr ? std::string{} : command_->GetString(0);
    DamageInfo info = DamageCalculator().ApplyEffectByKey(
        actor_, target_, key, GameFormulaRulesValuesColumnOr0(command_, kGroupColumn),
        GameFormulaRulesValuesColumnOr0(command_, kSecondColumn),
        GameFormulaRulesValuesColumnOr0(command_, kThirdColumn));
    ApplyNullification(info.Value, info.Result);
    const std::vector<const MasterRecord*> records(info.ConditionData.begin(), info.ConditionData.end());
    return Result(info.Value, info.Result, info.HitLanded, &records);
}

// Decides whether one condition takes hold, and does not apply it: the answer is a value of 0 with
// the kind as the verdict. Affinities come first, then susceptibility, the level rule and the
// guard, then the cases that need no roll, and the roll last. Moving a case without a roll further
// up would let it bypass the gates.
std::unique_ptr<ActionResult> GameFormulaRules::TryInflictCondition(std::int32_t conditionRecordId) {
    std::int32_t rate = 0;
    std::int32_t extra = 0;
    std::vector<std::int32_t> linkedIds;
    if (command_ != nullptr) {
        rate = command_->GetInt(kRateColumn);
        extra = command_->GetInt(kGameFormulaRulesValuesElementColumn);
        // These ids matter only for the knock-out exception below. An item leaves the list empty,
        // so it never gets that exception.
        linkedIds = RecordGroups::CollectPairIdsD(command_->GetInt(kFlagListColumn));
    } else {
        rate = GameFormulaRulesValuesColumnOr0(EffectRecordOf(item_), kGameFormulaRulesValuesItemRateColumn);
        extra =
            GameFormulaRulesValuesColumnOr0(EffectRecordOf(item_), kGameFormulaRulesValuesItemElementColumn);
    }
    // Everything from here on dereferences the target, so this test has to stay ahead of the
    // affinity loop.
    if (target_ == nullptr)
        return Miss();
    // An affinity entry for the condition means a miss, whatever its stored value. The one
    // exception is condition 5 from a command whose linked ids contain 4: the entry is passed over
    // and the later checks still decide.
    for (const auto& [key, affinity] : target_->GetStatusAffinities()) {
        if (key != conditionRecordId)
            continue;
        if (conditionRecordId == kKnockOutCondition &&
            GameFormulaRulesValuesContains(linkedIds, kLinkedKnockOutFlag))
            continue;
        return Miss();
    }
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionRecordId);
    // Id 0 names no condition: the standard calculation's plain roll. Tables without a record 0 would
    // otherwise make every such roll a miss, so then only the gates and the roll decide.
    const bool plainRoll = conditionRecordId == 0 && record == nullptr;
    // The plain roll has no record to test, so it skips this check. For other ids, a missing
    // record is a miss.
    if (!plainRoll && (record == nullptr || !BattleUnitStatus::HasEffect(*target_, *record)))
        return Miss();
    if (FailsLevelRule() || IsShieldedFromCommand())
        return Miss();
    // The record can still be null here in the plain-roll case, hence the test before its column
    // is read.
    if (record != nullptr && record->GetInt(kConditionModeColumn) == kUnrolledMode)
        return Result(0, BasicActionResult::Hit);
    if (BattleUtility::HasCondition(target_->Conditions(), kNoLevelDamage)) {
        const CommandTypeRecord* type =
            RecordLookup::Find<CommandTypeRecord>(command_ == nullptr ? -1 : command_->GetInt(kKindColumn));
        // A target holding condition 604 is hit without a roll only by commands whose type record
        // has class 2. Other classes, and commands without a type record, go on to the ordinary
        // roll.
        if (type != nullptr && type->GetInt(2) == 2) {
            Trace(
                fmt::format("condition {} takes hold of the held target without a roll", conditionRecordId));
            return Result(0, BasicActionResult::Hit);
        }
    }
    // The roll gets the element column as its extra value and the flag list of the command, which
    // is 0 for an item.
    const std::int32_t kind = DamageCalculator().RollStatusHit(
        actor_, target_, rate, extra, GameFormulaRulesValuesColumnOr0(command_, kFlagListColumn));
    return Result(0, kind);
}

// Each id runs through TryInflictCondition separately with its own roll, so some may take hold
// while others miss. The result is a hit as soon as one record is listed, and the records keep the
// order of the ids. An id given twice is tried twice and can be listed twice.
std::unique_ptr<ActionResult> GameFormulaRules::TryInflictConditions(const std::vector<std::int32_t>& ids) {
    std::vector<const MasterRecord*> taken;
    for (std::int32_t id : ids)
        if (TryInflictCondition(id)->GetKind() == BasicActionResult::Hit)
            if (const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(id))
                taken.push_back(record);
    return Result(0, taken.empty() ? BasicActionResult::Miss : BasicActionResult::Hit, 0, &taken);
}

std::unique_ptr<ActionResult> GameFormulaRules::TryKnockOut(std::int32_t conditionRecordId) {
    // Both casts are needed: the first demands a battle unit's status, the second turns away party
    // members. A null target fails the first, so it misses as well.
    const auto* enemy = dynamic_cast<const BattleUnitStatus*>(target_);
    if (enemy == nullptr || dynamic_cast<const PartyMemberStatus*>(target_) != nullptr)
        return Miss();
    // Without master data, or without a condition table in it, the pointer stays null and the
    // search below is skipped, ending in the same miss as a table that lacks the record.
    const RecordDictionary<ConditionRecord>* conditions =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<ConditionRecord>() : nullptr;
    const ConditionRecord* knockOut =
        conditions == nullptr ? nullptr : conditions->FindFirst([](const ConditionRecord& record) {
            // The record is found by the condition id stored in it, which need not equal the
            // record's own id. The first match is used, and its record id is what the caller's
            // argument is compared with below.
            return record.GetConditionId() == kKnockOutCondition;
        });
    if (knockOut == nullptr) {
        Trace("knock-out: the condition table has no knock-out record: miss");
        return Miss();
    }
    // The enemy must be susceptible, the requested record must be the knock-out record itself, and
    // the enemy must have no affinity entry for it. There is no dice roll here, so passing all
    // three is certain success.
    if (!enemy->IsSusceptible() || conditionRecordId != knockOut->GetId() ||
        enemy->GetStatusAffinities().contains(knockOut->GetId()))
        return Miss();
    const std::vector<const MasterRecord*> records{knockOut};
    // Answers with kind RecordList, not Hit, and with the knock-out record as the only entry. The
    // knock-out itself is not carried out here.
    return Result(0, BasicActionResult::RecordList, 0, &records);
}

}  // namespace game
