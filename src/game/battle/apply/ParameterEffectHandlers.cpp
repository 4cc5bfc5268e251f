/*
 * Turns an effect's parameters A, B and C into a result, and the result into changes of HP, MP,
 * other parameters and conditions. Where a handler calculates, it stores the target, initialises
 * the current formula rules for this actor, target, command and item, and keeps what they return;
 * its apply step then reads the stored target and result, so the order matters. The kind of a
 * result carries meaning between the two steps: several apply steps take their sign from it, and
 * several calculations rewrite it before it is used.
 */
#include "game/battle/apply/ParameterEffectHandlers.h"

#include <algorithm>
#include <cmath>

#include "game/battle/apply/ConditionEffectHandlers.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/ParameterRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// Two numberings meet here: parameter A says 2 for MP, while the kinds passed to AddToParameter
// are 2 for HP and 3 for MP. The two constants of value 2 are therefore not interchangeable.
constexpr std::int32_t kParameterEffectHandlersMpParameter = 2;
constexpr std::int32_t kParameterEffectHandlersHpKind = 2;
constexpr std::int32_t kParameterEffectHandlersMpKind = 3;
constexpr int kAttributeColumn = 14;
constexpr int kItemAttributeColumn = 6;
constexpr int kCommandKindColumn = 4;

// Takes the amount off current HP and holds the outcome at 0 from below: 30 HP less 50 ends at 0,
// not at -20.
void ParameterEffectHandlersTakeOffHp(CharacterParameter& target, std::int32_t amount) {
    target.SetCurrentHp(target.GetCurrentHp() - amount);
    if (target.GetCurrentHp() <= 0)
        target.SetCurrentHp(0);
}

// The result set again with a new value and kind, its sub value and list kept, the over-cap switch as given.
void Reset(BasicActionResult& result, std::int32_t value, std::int32_t kind, bool uncapped) {
    // Sub value and list are copied out first because the assignment of a fresh result discards
    // them, and Set is handed a pointer to the list copy. The value goes in last, once the new
    // kind and cap switch are in place.
    const std::int32_t sub = result.GetSubValue();
    const ActionResult::Records list = result.GetList();
    result = BasicActionResult();
    result.Set(0, kind, sub, &list, uncapped);
    result.SetValue(value);
}

// The second cast rules out party members; a null pointer fails the first cast and gives false.
bool IsEnemyStatus(const CharacterParameter* parameters) {
    return dynamic_cast<const BattleUnitStatus*>(parameters) != nullptr &&
           dynamic_cast<const PartyMemberStatus*>(parameters) == nullptr;
}

}  // namespace

// --- boosted hit
// ---------------------------------------------------------------------------------------------

void BoostedHitEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                        const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    // The boost is what is missing to reach B times the parameter: with B 3 and a value of 40 it
    // is 2 * 40 = 80, for a total of 120. B 1 gives a boost of 0.
    const std::int32_t boost =
        (GetParameterB() - 1) * BattleUtility::GetParameterByRecord(*actor, GetParameterA());
    // The actor itself is changed for the length of the calculation, so the same amount has to
    // come off again at the end. A return added between the two calls would leave the actor
    // boosted.
    BattleUtility::AddToParameterByRecord(actor, GetParameterA(), boost);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // A command takes precedence over the item, even when its column yields 0; with neither, the
    // attribute stays 0.
    std::int32_t attribute = 0;
    if (command != nullptr)
        attribute = ColumnOr0(command, kAttributeColumn);
    else if (extra != nullptr)
        attribute = ColumnOr0(extra->GetKindOneDetail(), kItemAttributeColumn);
    CalcInfo info;
    // The attribute travels in the last slot of a fresh info, so nothing from the rules' earlier
    // info carries over. It must be set before the damage is calculated.
    info.values.back() = attribute;
    rules.SetCalcInfo(info);
    TakeResult(rules.CalcPhysicalDamage());
    BattleUtility::AddToParameterByRecord(actor, GetParameterA(), -boost);
}

void BoostedHitEffectHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    ParameterEffectHandlersTakeOffHp(target, Result().GetValue(true));
    // A condition is kept out when its id is in the target's affinity table. The table is copied
    // before the loop, so conditions added here do not affect the test of later ones; one listed
    // twice is added twice.
    const CharacterParameter::IdTable guards = target.GetStatusAffinities();
    for (const MasterRecord* entry : Result().GetList()) {
        const auto* condition = dynamic_cast<const ConditionRecord*>(entry);
        if (condition != nullptr && !guards.contains(condition->GetId()))
            target.Conditions().push_back(condition);
    }
}

// --- parameter additions
// -------------------------------------------------------------------------------------

void AddParameterEffectHandler::Apply() {
    BattleUtility::AddToParameterByRecord(GetTarget(), GetParameterA(), GetParameterB());
}

void RandomParameterEffectHandler::Apply() {
    // The amount is drawn at each apply, so applying the effect twice can add two different
    // amounts.
    BattleUtility::AddToParameterByRecord(GetTarget(), GetParameterA(),
                                          RandomUtil::RangeInclusiveFrom(GetParameterB(), GetParameterC()));
}

// --- capped drain
// ------------------------------------------------------------------------------------------------

void CappedDrainEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcPhysicalDamage());
    BasicActionResult& result = Result();
    const std::int64_t amount = result.GetValue(true);
    // The room is the most the drain may move: the actor's missing MP or HP, or the target's own
    // missing HP when its healing is reversed. An actor at 80 of 100 HP has room for 20, so a hit
    // of 50 drains 20. The subtraction is done in 64 bits so that it cannot overflow.
    std::int64_t room = 0;
    if (GetParameterA() == kParameterEffectHandlersMpParameter)
        room = static_cast<std::int64_t>(actor->GetMaxMp()) - actor->GetCurrentMp();
    else if (target->IsHealingReversed())
        room = static_cast<std::int64_t>(target->GetMaxHp()) - target->GetCurrentHp();
    else
        room = static_cast<std::int64_t>(actor->GetMaxHp()) - actor->GetCurrentHp();
    const std::int64_t drained = std::min(room, amount);
    // Zero, whether from a lack of room or a formula value of 0, becomes a Nullified result
    // instead of a hit for 0.
    if (drained != 0)
        result.SetValue(static_cast<std::int32_t>(drained));
    else
        Reset(result, 0, BasicActionResult::Nullified, false);
    // Only a result that is still a Hit turns into MP damage, so one nullified just above stays
    // nullified. The cap switch is passed through because Reset sets it anew.
    if (GetParameterA() == kParameterEffectHandlersMpParameter && result.GetKind() == BasicActionResult::Hit)
        Reset(result, result.GetValue(true), BasicActionResult::MpDamage, result.IsUncapped());
}

// The sign comes from the result's kind: Recovery adds the value and every other kind subtracts
// it, so a hit of 20 reaches the target as -20. This step writes to the target alone.
void CappedDrainEffectHandler::Apply() {
    const std::int32_t kind = GetParameterA() == kParameterEffectHandlersMpParameter
                                  ? kParameterEffectHandlersMpKind
                                  : kParameterEffectHandlersHpKind;
    const std::int32_t value = Result().GetValue(true);
    BattleUtility::AddToParameter(GetTarget(), kind,
                                  Result().GetKind() == BasicActionResult::Recovery ? value : -value);
}

// --- a plain hit
// ---------------------------------------------------------------------------------------------------

void PlainHitEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                      const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // No damage or recovery formula runs; the result only says that the effect hit.
    TakeResult(rules.MakeResult(BasicActionResult::Hit));
}

// --- parameter changes
// ---------------------------------------------------------------------------------------------

void ConditionalParameterEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                                  const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    rules.SetCalcInfo(rules.GetCalcInfo());
    // A target without the condition that C names is missed, and the return skips both the formula
    // and the recovery marking.
    if (!BattleUtility::HasConditionRecordId(*target, GetParameterC())) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // A 1 picks the level damage; any other A picks the keyed effect.
    TakeResult(GetParameterA() == 1 ? rules.CalcLevelDamage() : rules.CalcKeyedEffect());
    MarkRecovery();
}

// Rewrites the result's kind by the parameter B names: 2 makes it Recovery, 3 and 20 make it
// MpRecovery, and any other B leaves it as calculated. A miss stays a miss, so a failed effect is
// not turned into healing.
void ConditionalParameterEffectHandler::MarkRecovery() {
    BasicActionResult& result = Result();
    if (result.GetKind() == BasicActionResult::Miss)
        return;
    if (GetParameterB() == 2)
        Reset(result, result.GetValue(false), BasicActionResult::Recovery, false);
    else if (GetParameterB() == 3 || GetParameterB() == 20)
        Reset(result, result.GetValue(false), BasicActionResult::MpRecovery, false);
}

void ConditionalParameterEffectHandler::Apply() {
    BattleUtility::AddToParameterByRecord(GetTarget(), GetParameterB(), Result().GetValue(true));
    // Runs whichever parameter B names, since the change may have moved HP.
    BattleUtility::UpdateLowHpCondition(*GetTarget());
}

void ParameterChangeEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                             const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // The info is copied, given C and set back, which keeps its other fields. This has to precede
    // the formula call, which works from the rules' state.
    CalcInfo info = rules.GetCalcInfo();
    info.valueA = GetParameterC();
    rules.SetCalcInfo(info);
    TakeResult(GetParameterA() == 1 ? rules.CalcLevelDamage() : rules.CalcKeyedEffect());
    // A miss ends here, so the parameter rule is not asked and the reversal exemption is left
    // untouched.
    if (Result().GetKind() == BasicActionResult::Miss)
        return;
    MarkRecovery();
    ComputeInverted(actor, target, command, extra);
}

void ParameterChangeEffectHandler::ComputeInverted(const CharacterParameter* actor,
                                                   const CharacterParameter* target,
                                                   const MasterRecord* command, const OwnedItem* extra) {
    // While the battle runs the service hub's parameter rule says whether the recovery keeps its sense
    // against a reversed target (then the base post-processing leaves it alone).
    SetReversalExempt(false);
    // Outside an active battle the hook is not consulted and the exemption stays false.
    if (BattleManager::Instance().IsActive())
        SetReversalExempt(ServiceHub::Instance().GetSideHook<ParameterRuleHook>().IsInverted(actor, target,
                                                                                             command, extra));
}

// --- HP
// --------------------------------------------------------------------------------------------------------------

void HpChangeEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                      const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // The amount is worked out before the two ways part: with B 4 it becomes the recovery value as
    // it stands, otherwise it is the power given to the recovery formula.
    const std::int32_t amount = FixedAmountFormula::Compute(*this, *actor, *target);
    if (GetParameterB() != 4) {
        TakeResult(rules.CalcRecoveryWithPower(amount));
        return;
    }
    // Held to the damage cap only on a foe whose recovery works in reverse.
    const bool uncapped = !(IsEnemyStatus(target) && target->IsHealingReversed());
    // Only the list survives the rebuild; unlike in Reset, the sub value becomes 0. The copy must
    // be taken before the assignment empties the result.
    BasicActionResult& result = Result();
    const ActionResult::Records list = result.GetList();
    result = BasicActionResult();
    result.Set(0, BasicActionResult::Recovery, 0, &list, uncapped);
    result.SetValue(amount);
}

void HpChangeEffectHandler::Apply() {
    // The result's kind is not looked at here: the value is added with the sign it carries.
    BattleUtility::AddToParameter(GetTarget(), kParameterEffectHandlersHpKind, Result().GetValue(true));
    BattleUtility::UpdateLowHpCondition(*GetTarget());
}

void SetHpEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                   const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // The result holds no new HP. It is worked out during the apply step, from the HP the target
    // has then.
    TakeResult(rules.MakeResult(BasicActionResult::Hit));
}

// A chooses the rule: 1 takes B as the new HP, 2 takes the share B / C of current HP, 3 draws
// between B and C. Any other A gives 0.
std::int32_t SetHpEffectHandler::ComputeNewHp(const CharacterParameter& target) const {
    switch (GetParameterA()) {
        case 1:
            return GetParameterB();
        case 2: {
            // A share of nothing (C 0) leaves the target its last point.
            if (GetParameterC() == 0)
                return 1;
            // The division is done in floats, since in integers 1 / 4 would be 0. The share is cut
            // towards zero and held to at least 1: with B 1 and C 4, 50 HP gives 12.5 and so 12,
            // while 3 HP gives 0.75, cut to 0 and raised to 1.
            const float share = static_cast<float>(GetParameterB()) / static_cast<float>(GetParameterC()) *
                                static_cast<float>(target.GetCurrentHp());
            return std::max(1, static_cast<std::int32_t>(std::trunc(share)));
        }
        case 3:
            return RandomUtil::RangeInclusiveFrom(GetParameterB(), GetParameterC());
        default:
            return 0;
    }
}

void SetHpEffectHandler::Apply() {
    GetTarget()->SetCurrentHp(ComputeNewHp(*GetTarget()));
}

void BattleEndEffectHandler::Calculate(CharacterParameter* /*actor*/, CharacterParameter* target,
                                       const MasterRecord* /*command*/, const OwnedItem* /*extra*/) {
    SetTarget(target);
    // The outcome is set as early as the calculation, and set again when the effect is applied. No
    // result is stored, and the apply step needs none.
    BattleManager::Instance().GetOutcomeJudge().SetOutcome5();
}

void BattleEndEffectHandler::Apply() {
    BattleManager::Instance().GetOutcomeJudge().SetOutcome5();
}

// --- recovery
// ----------------------------------------------------------------------------------------------------------

namespace {

// Serves both recovery handlers below. A result that is no longer of kind Recovery is taken off
// instead of added, so 30 of another kind lands as -30; parameter A chooses between MP (2) and HP
// (any other value).
void ApplyRecovery(const EffectHandler& handler) {
    const std::int32_t kind = handler.GetParameterA() == kParameterEffectHandlersMpParameter
                                  ? kParameterEffectHandlersMpKind
                                  : kParameterEffectHandlersHpKind;
    const std::int32_t value = handler.Result().GetValue(true);
    BattleUtility::AddToParameter(handler.GetTarget(), kind,
                                  handler.Result().GetKind() == BasicActionResult::Recovery ? value : -value);
}

}  // namespace

void ItemRestoreEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // A is only the amount; which parameter gets it is settled by parameterKind_ in the apply
    // step.
    TakeResult(rules.CalcFixedRecovery(GetParameterA()));
}

void ItemRestoreEffectHandler::Apply() {
    // Any other kind, such as a miss, leaves the target unchanged; nothing is subtracted here,
    // unlike in ApplyRecovery.
    if (Result().GetKind() != BasicActionResult::Recovery)
        return;
    BattleUtility::AddToParameter(GetTarget(), parameterKind_, Result().GetValue(true));
    if (parameterKind_ == kParameterEffectHandlersHpKind)
        BattleUtility::UpdateLowHpCondition(*GetTarget());
}

// The kind passed up decides both what the inherited apply step restores and whether it updates
// the low-HP condition.
MpRestoreEffectHandler::MpRestoreEffectHandler() : ItemRestoreEffectHandler(kParameterEffectHandlersMpKind) {}

HpRestoreEffectHandler::HpRestoreEffectHandler() : ItemRestoreEffectHandler(kParameterEffectHandlersHpKind) {}

void RecoveryHandler::Apply() {
    ApplyRecovery(*this);
}

void FlaggedRecoveryHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                       const MasterRecord* command, const OwnedItem* extra) {
    // Set before the base calculation, so that the flag already reads 1 while that runs.
    flag = 1;
    RecoveryHandler::Calculate(actor, target, command, extra);
}

void CappedRecoveryHandler::Apply() {
    ApplyRecovery(*this);
}

// --- swaps, cures and damage with conditions
// ---------------------------------------------------------------------------

void HpMpSwapHandler::Apply() {
    CharacterParameter& actor = *GetActor();
    CharacterParameter& target = *GetTarget();
    // The actor's values are saved first because the next two calls overwrite them; otherwise the
    // target would get its own values back. An actor with 100 HP and 20 MP and a target with 40
    // and 60 end at 40 and 60 against 100 and 20. This step compares nothing with either side's
    // maximum.
    const std::int32_t actorHp = actor.GetCurrentHp();
    const std::int32_t actorMp = actor.GetCurrentMp();
    actor.SetCurrentHp(target.GetCurrentHp());
    actor.SetCurrentMp(target.GetCurrentMp());
    target.SetCurrentHp(actorHp);
    target.SetCurrentMp(actorMp);
}

void ConditionCureHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    auto& conditions = target.Conditions();
    // Each id removes at most one entry, the first match. The search starts afresh for every id,
    // so no iterator is used after an erase has invalidated it.
    for (std::int32_t id : GameRules::ConditionGroupIds(GetParameterA())) {
        const ConditionRecord* record = BattleUtility::FindConditionByKey(id);
        if (const auto entry = std::find(conditions.begin(), conditions.end(), record);
            entry != conditions.end())
            conditions.erase(entry);
    }
    // Every parameter kind changed by nothing, so each is held to its limits again.
    for (std::int32_t kind = 1; kind <= static_cast<std::int32_t>(ParameterKind::Kind24); ++kind)
        BattleUtility::AddToParameter(&target, kind, 0);
}

void FixedValueDamageHandler::Apply() {
    ParameterEffectHandlersTakeOffHp(*GetTarget(), Result().GetValue(true));
}

void DamageConditionHandler::Apply() {
    constexpr std::int32_t kSkillKind = 4;
    constexpr std::int32_t kComboKind = 16;
    std::int32_t amount = Result().GetValue(true);
    const BattleAction* current = BattleManager::Instance().FindCurrentAction();
    const BattleUnit* actor = current == nullptr ? nullptr : current->actor;
    const std::int32_t commandKind = ColumnOr0(GetCommand(), kCommandKindColumn);
    // The damage drops to 0 when the actor holds the fixed item in the attacking hand and the
    // command is of kind 4 or 16; the conditions below are still added. The null test must stay
    // first: actor is null whenever current is, so it also guards the call on current.
    if (actor != nullptr &&
        CalcTables::HoldsFixedItemInHand(actor->GetCharacter(), current->GetAttackHand()) &&
        (commandKind == kSkillKind || commandKind == kComboKind))
        amount = 0;
    ParameterEffectHandlersTakeOffHp(*GetTarget(), amount);
    // Entries that are not conditions are passed over. The target's affinities are not consulted,
    // unlike in the boosted hit.
    for (const MasterRecord* entry : Result().GetList())
        if (const auto* condition = dynamic_cast<const ConditionRecord*>(entry))
            GetTarget()->Conditions().push_back(condition);
}

void SpreadingConditionHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    target.SetCurrentHp(target.GetCurrentHp() - Result().GetValue(true));
    if (target.GetCurrentHp() < 1)
        target.SetCurrentHp(0);
    for (const MasterRecord* entry : Result().GetList())
        if (const auto* condition = dynamic_cast<const ConditionRecord*>(entry))
            target.Conditions().push_back(condition);
    // The second product is optional; without it the damage and the first list are the whole
    // effect.
    const BasicActionResult* second = GetSecondProduct();
    if (second == nullptr)
        return;
    // Finding no unit only skips the recording of ids; the target still gets the conditions. Just
    // the second product's conditions are recorded on the unit, not those of the first list.
    BattleUnit* unit = BattleUtility::FindUnitOfParameter(&target);
    for (const MasterRecord* entry : second->GetList()) {
        const auto* condition = dynamic_cast<const ConditionRecord*>(entry);
        if (condition == nullptr)
            continue;
        target.Conditions().push_back(condition);
        if (unit != nullptr)
            unit->AddConditionId(condition->GetId());
    }
}

}  // namespace game
