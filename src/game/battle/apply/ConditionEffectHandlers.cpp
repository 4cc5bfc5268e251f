/*
 * Works out and applies battle effects that put conditions on a unit, drain it, or move its HP by
 * a fixed amount. Calculate sets the target, gives the current formula rules their context through
 * Init before they compute or roll, and stores the answer with TakeResult. Apply then reads that
 * result, together with state Calculate left in forced_, pending_ or drawn_, and changes the
 * parameters, so it relies on a preceding Calculate for the same target. The condition handlers
 * share the guard, forcing and receiving tests of ConditionHandlerRules, and the two fixed-amount
 * handlers share FixedAmountFormula.
 */
#include "game/battle/apply/ConditionEffectHandlers.h"

#include <algorithm>
#include <cmath>

#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/ConditionChanceRule.h"
#include "game/data/hooks/ConditionRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

const ActionResult::Records* const kNoList = nullptr;
constexpr int kConditionGroupColumn = 21;
constexpr std::int32_t kForcingId = 4;
constexpr std::int32_t kKnockedOut = 5;
constexpr std::int32_t kLinkingCondition = 515;
// Parameter A and AddToParameter number the pools differently: A 2 means MP, while kind 2 means HP
// and kind 3 means MP. Passing parameter A straight on as a kind would move the wrong pool.
constexpr std::int32_t kMpParameter = 2;
constexpr std::int32_t kHpKind = 2;
constexpr std::int32_t kMpKind = 3;
constexpr std::int32_t kGuarded = 1;

bool BattleRunning() {
    return BattleManager::Instance().IsActive();
}

const ConditionRecord* FindCondition(std::int32_t recordId) {
    return RecordLookup::Find<ConditionRecord>(recordId);
}

// HP is floored at 0 after the subtraction: 30 HP less 50 ends at 0, not at -20.
void TakeOffHp(CharacterParameter& target, std::int32_t amount) {
    target.SetCurrentHp(target.GetCurrentHp() - amount);
    if (target.GetCurrentHp() <= 0)
        target.SetCurrentHp(0);
}

// Counts by repeated division: 250 goes to 25, then to 2, which gives 3. Values from 0 to 9 give
// 1, and so do negative values, since the loop does not run for them.
std::int32_t DecimalDigits(std::int32_t value) {
    std::int32_t digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

}  // namespace

// --- shared rules
// --------------------------------------------------------------------------------------------

std::int32_t ConditionHandlerRules::GuardCode(const CharacterParameter& target, std::int32_t recordId) {
    // An id missing from the table reads as code 0, which differs from kGuarded, so an unlisted
    // condition is not held off. The table is kept in a local so that find and end refer to the
    // same container.
    const CharacterParameter::IdTable guards = target.GetStatusAffinities();
    const auto found = guards.find(recordId);
    return found == guards.end() ? 0 : found->second;
}

bool ConditionHandlerRules::IsForced(const MasterRecord* command) {
    // Group 0 counts as no group and is answered before the game rules are asked for its ids.
    const std::int32_t group = EffectHandler::ColumnOr0(command, kConditionGroupColumn);
    if (group == 0)
        return false;
    const auto ids = GameRules::ConditionGroupIds(group);
    return std::find(ids.begin(), ids.end(), kForcingId) != ids.end();
}

bool ConditionHandlerRules::CanReceive(const CharacterParameter& target, const ConditionRecord& record) {
    return BattleUtility::CanAddCondition(target.Conditions(), &record);
}

bool ConditionHandlerRules::CanInflict(const CharacterParameter* actor, const CharacterParameter& target,
                                       const ConditionRecord& record) {
    // The hook is asked only when the target could receive the record at all, so a rule in
    // BlocksCondition can narrow the answer but not widen it.
    return CanReceive(target, record) &&
           !ServiceHub::Instance().GetSideHook<ConditionRuleHook>().BlocksCondition(actor, &target, record);
}

// Appends without asking whether the target may hold the record, so callers have to test that
// first. The list stores the record's address, which means the record must outlive the entry.
void ConditionHandlerRules::AddCondition(CharacterParameter& target, const ConditionRecord& record) {
    target.Conditions().push_back(&record);
    if (!BattleRunning())
        ConditionRules::ResolveAddedCondition(target, record.GetId());
}

// Unlike GuardCode, a missing id is not read as 0: asking for value 0 answers false unless the
// table really holds the id with 0.
bool ConditionHandlerRules::HasAttributeRate(const CharacterParameter& target, std::int32_t id,
                                             std::int32_t value) {
    const CharacterParameter::IdTable rates = target.GetElementAffinities();
    const auto found = rates.find(id);
    return found != rates.end() && found->second == value;
}

bool ConditionHandlerRules::HasConditionGuard(const CharacterParameter& target, std::int32_t id,
                                              std::int32_t value) {
    const CharacterParameter::IdTable guards = target.GetStatusAffinities();
    const auto found = guards.find(id);
    return found != guards.end() && found->second == value;
}

// --- the fixed amount
// ----------------------------------------------------------------------------------------

std::int32_t FixedAmountFormula::Compute(const EffectHandler& handler, const CharacterParameter& actor,
                                         const CharacterParameter& target) {
    const CharacterParameter& unit = handler.GetParameterA() == 1 ? actor : target;
    // Widened to 64 bits before any multiplication: 50,000,000 HP x 100 is 5,000,000,000, too
    // large for 32 bits, although the quotient after / 100 fits again.
    const std::int64_t hp = unit.GetCurrentHp();
    const std::int64_t max = unit.GetMaxHp();
    const std::int64_t c = handler.GetParameterC();
    std::int64_t amount = 0;
    switch (handler.GetParameterB()) {
        case 1:
            amount = hp;
            break;
        case 2:
            // Multiplying before dividing keeps the precision: 250 HP with C 33 is 8250 / 100 =
            // 82, whereas dividing first would give 2 x 33 = 66.
            amount = hp * c / 100;
            break;
        case 3:
            amount = c == 0 ? 0 : hp / c;
            break;
        case 4:
            amount = c * max / 100;
            break;
        case 5:
            amount = c == 0 ? 0 : max / c;
            break;
        case 6:
            amount = max - hp;
            break;
        case 7:
            if (c != 0) {
                // With a maximum of 1000 and C 4 the draw spans 0 to 250. The halving comes after
                // the draw, so for target type 2 a drawn 175 becomes 87.
                amount = RandomUtil::RangeInclusive(static_cast<int>(max / c));
                if (handler.GetTargetType() == 2)
                    amount /= 2;
            }
            break;
        case 8:
            // Max x the holder's secondary stat / 16: our parameter objects have no secondary stat, so the
            // share is 0.
            break;
        case 9:
            // C is read as the digits after a decimal point: 800 HP with C 25 gives 800 x 25 / 100
            // = 200, and with C 5 it gives 800 x 5 / 10 = 400. The cast drops the fraction.
            if (c > 0)
                amount = static_cast<std::int64_t>(
                    static_cast<float>(hp) * static_cast<float>(c) /
                    std::pow(10.0f, static_cast<float>(DecimalDigits(static_cast<std::int32_t>(c)))));
            break;
        default:
            break;
    }
    // Clamped while still 64 bits wide, so an oversized amount ends at the 32-bit limit instead of
    // wrapping to an unrelated value.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

// --- drain
// -------------------------------------------------------------------------------------------------------

void DrainEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                   const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcAbilityDamageEx(GetParameterB(), 0, 0));
    const std::int32_t pool =
        GetParameterA() == kMpParameter ? target->GetCurrentMp() : target->GetCurrentHp();
    BasicActionResult& result = Result();
    // A target cannot lose more than it has: a damage of 120 against 80 MP becomes a result of 80.
    // Kind and sub-value are read before the reset because the fresh object no longer has them;
    // they are all that carries over from the old result.
    if (pool < result.GetValue(true)) {
        const std::int32_t kind = result.GetKind();
        const std::int32_t sub = result.GetSubValue();
        result = BasicActionResult();
        result.Set(pool, kind, sub, kNoList, false);
    }
    // Built after the cap, so that the secondary share is taken from the amount that is really
    // drained.
    BuildSecondary();
}

// The share is computed in floating point and truncated: B 50 of a value of 81 is 40.5, stored as
// 40. Its kind is Recovery whether HP or MP is drained.
void DrainEffectHandler::BuildSecondary() {
    auto secondary = std::make_unique<BasicActionResult>();
    const float share =
        static_cast<float>(GetParameterB()) / 100.0f * static_cast<float>(Result().GetValue(true));
    secondary->Set(static_cast<std::int32_t>(share), BasicActionResult::Recovery, 0, kNoList, false);
    SetSecondaryResult(std::move(secondary));
}

// The same amount leaves the target and reaches the actor, in the same pool. It is the value
// Calculate already capped, so the actor does not gain more than the target had at that time.
void DrainEffectHandler::Apply() {
    const std::int32_t kind = GetParameterA() == kMpParameter ? kMpKind : kHpKind;
    const std::int32_t amount = Result().GetValue(true);
    BattleUtility::AddToParameter(GetTarget(), kind, -amount);
    BattleUtility::AddToParameter(GetActor(), kind, amount);
}

// Only renews the share from the result as it now stands; HP and MP are moved in Apply.
void DrainEffectHandler::ApplySecondary() {
    BuildSecondary();
}

// --- one condition
// -----------------------------------------------------------------------------------------------

void ConditionEffectHandler::EvaluateInversion(const CharacterParameter* actor,
                                               const CharacterParameter* target, const MasterRecord* command,
                                               const OwnedItem* extra, const ConditionRecord* record) {
    // The service hub's condition rules say whether a knock-out turns into a recovery of the target.
    SetReversalExempt(false);
    // Cleared first, so that an answer from an earlier target does not carry over. The flag can
    // become true only in battle and only for condition 5. Whatever its name suggests, true
    // selects the inversion: Calculate asks for a recovery and Apply adds the value to HP.
    if (record != nullptr && record->GetConditionId() == kKnockedOut && BattleRunning())
        SetReversalExempt(ServiceHub::Instance().GetSideHook<ConditionRuleHook>().IsInverted(actor, target,
                                                                                             command, extra));
}

void ConditionEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                       const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    forced_ = false;
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    const ConditionRecord* record = FindCondition(GetParameterA());
    EvaluateInversion(actor, target, command, extra, record);
    // Settled ahead of the receiving, guard and chance tests, so an inverted knock-out heals even
    // a target that is guarded against it. The target's maximum HP serves as the power of the
    // recovery.
    if (IsReversalExempt() && record != nullptr && record->GetConditionId() == kKnockedOut) {
        TakeResult(rules.CalcRecoveryWithPower(target == nullptr ? 0 : target->GetMaxHp()));
        return;
    }
    // The null test has to come first, as CanInflict takes the record by reference. Forcing does
    // not get past this point: a forced condition that the target may not receive, or that the
    // hook blocks, still misses.
    if (record == nullptr || !ConditionHandlerRules::CanInflict(actor, *target, *record)) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // Forcing passes over the guard code here and the chance roll below. It is remembered in
    // forced_ because Apply tests the guard again and has to pass over it too.
    if (ConditionHandlerRules::IsForced(command)) {
        forced_ = true;
    } else if (ConditionHandlerRules::GuardCode(*target, GetParameterA()) == kGuarded) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // The build variant's own success roll of the condition, in battle and unless the command forces it.
    if (!forced_ && BattleRunning() &&
        !ServiceHub::Instance().GetSideHook<ConditionChanceRule>().Roll(record)) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // B 1 skips only the formula's roll; in battle an unforced condition has already had to pass
    // the chance rule above. Outside a battle nothing is rolled.
    if (GetParameterB() == 1 || !BattleRunning())
        TakeResult(rules.MakeResult(BasicActionResult::Hit));
    else
        TakeResult(rules.TryInflictCondition(GetParameterA()));
}

void ConditionEffectHandler::Apply() {
    CharacterParameter* target = GetTarget();
    // In the inverted case the result is a healing amount and no condition is added. The low-HP
    // condition is updated after the HP has changed, because it has to be judged by the new HP.
    if (IsReversalExempt()) {
        BattleUtility::AddToParameter(target, kHpKind, Result().GetValue(true));
        BattleUtility::UpdateLowHpCondition(*target);
        return;
    }
    // The guard is read afresh, so a guard gained since Calculate still stops an unforced
    // condition.
    if (!forced_ && ConditionHandlerRules::GuardCode(*target, GetParameterA()) == kGuarded)
        return;
    const ConditionRecord* record = FindCondition(GetParameterA());
    if (record == nullptr)
        return;
    // The two sides are kept differently: the target is given the actor's unit, while the actor
    // collects its targets in a list. Without the search, linking the same unit twice would enter
    // it twice. An actor that targets itself is left out of its own list. All this runs ahead of
    // the receiving test at the end and does not depend on it.
    if (record->GetConditionId() == kLinkingCondition) {
        BattleUnit* targetUnit = BattleUtility::FindUnitOfParameter(target);
        BattleUnit* actorUnit = BattleUtility::FindUnitOfParameter(GetActor());
        if (targetUnit != nullptr)
            targetUnit->SetLinkedUnit(actorUnit);
        // The actor keeps the unit it linked, the first one first: the link condition it may take (501)
        // reads its linked units there.
        if (targetUnit != nullptr && actorUnit != nullptr && targetUnit != actorUnit &&
            std::find(actorUnit->auxObjectA.begin(), actorUnit->auxObjectA.end(), targetUnit) ==
                actorUnit->auxObjectA.end())
            actorUnit->auxObjectA.push_back(targetUnit);
    }
    // A party character takes the build variant's version of the condition.
    if (dynamic_cast<const PartyMemberStatus*>(target) != nullptr)
        record = &BattleRules::Current().MapCondition(*record);
    // Tested on the record as it stands after MapCondition, which may differ from the one
    // Calculate tested. The test also notices conditions the target has taken since then.
    if (ConditionHandlerRules::CanReceive(*target, *record))
        ConditionHandlerRules::AddCondition(*target, *record);
}

void ConditionOrDamageEffectHandler::Apply() {
    if (Result().GetValue(true) == 0)
        ConditionEffectHandler::Apply();
    else
        GetTarget()->SetCurrentHp(GetTarget()->GetCurrentHp() - Result().GetValue(true));
}

// --- condition groups
// ----------------------------------------------------------------------------------------------

std::vector<std::int32_t> ConditionGroupEffectHandler::CandidateIds() const {
    return GameRules::ConditionGroupIds(GetParameterA());
}

void ConditionGroupEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                            const MasterRecord* command, const OwnedItem* extra) {
    // Emptied at the start, so that records accepted for an earlier target are not applied to this
    // one.
    pending_.clear();
    SetTarget(target);
    const std::vector<std::int32_t> candidates = CandidateIds();
    const bool forced = ConditionHandlerRules::IsForced(command);
    for (std::int32_t id : candidates) {
        const ConditionRecord* record = FindCondition(id);
        // Forcing lifts only the guard code tested next; a record that is unknown, cannot be
        // received or is blocked by the hook drops out either way.
        if (record == nullptr || !ConditionHandlerRules::CanInflict(actor, *target, *record))
            continue;
        if (!forced && ConditionHandlerRules::GuardCode(*target, id) == kGuarded)
            continue;
        pending_.push_back(record);
    }
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    if (GetParameterB() != 1) {
        // The roll covers all candidates, even those rejected above, so its list only thins out
        // pending_ and adds nothing to it. Matching goes by condition id. With conditions 10, 11
        // and 12 as candidates and a guard against 11, 10 and 12 are pending; if the roll lands 11
        // and 12, only 12 remains. A null roll leaves none.
        const std::unique_ptr<ActionResult> roll = rules.TryInflictConditions(candidates);
        const ActionResult::Records landed = roll == nullptr ? ActionResult::Records{} : roll->GetList();
        std::erase_if(pending_, [&landed](const ConditionRecord* record) {
            return std::none_of(landed.begin(), landed.end(), [record](const MasterRecord* entry) {
                const auto* condition = dynamic_cast<const ConditionRecord*>(entry);
                return condition != nullptr && condition->GetConditionId() == record->GetConditionId();
            });
        });
    }
    TakeResult(rules.MakeResult(pending_.empty() ? BasicActionResult::Miss : BasicActionResult::Hit));
}

// Adds without testing again, since the tests were made while pending_ was filled. The list must
// therefore come from a Calculate for the target that is still set.
void ConditionGroupEffectHandler::Apply() {
    for (const ConditionRecord* record : pending_)
        ConditionHandlerRules::AddCondition(*GetTarget(), *record);
}

// The result's value is the switch: at 0 the pending conditions land, while any other value is
// subtracted from HP and pending_ goes unused.
void ConditionGroupOrDamageEffectHandler::Apply() {
    if (Result().GetValue(true) == 0)
        ConditionGroupEffectHandler::Apply();
    else
        GetTarget()->SetCurrentHp(GetTarget()->GetCurrentHp() - Result().GetValue(true));
}

void ConditionGroupIfHeldEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                                  const MasterRecord* command, const OwnedItem* extra) {
    pending_.clear();
    SetTarget(target);
    const std::vector<std::int32_t> candidates = CandidateIds();
    const ConditionRecord* key = FindCondition(GetParameterC());
    std::int32_t status = BasicActionResult::Miss;
    // The record of C only supplies a condition id, so holding another record with the same id
    // also opens the group. An unknown record or a condition not held leaves pending_ empty, and
    // the answer is a miss without a roll.
    if (key != nullptr && BattleUtility::HasCondition(target->GetEffectList(), key->GetConditionId())) {
        const bool forced = ConditionHandlerRules::IsForced(command);
        for (std::int32_t id : candidates) {
            const ConditionRecord* record = FindCondition(id);
            if (record == nullptr || !ConditionHandlerRules::CanInflict(actor, *target, *record))
                continue;
            if (forced || ConditionHandlerRules::GuardCode(*target, id) != kGuarded)
                pending_.push_back(record);
        }
    }
    BattleFormulaRules& rules = CurrentFormulaRules();
    if (!pending_.empty()) {
        rules.Init(actor, target, command, extra);
        if (GetParameterB() == 1) {
            status = BasicActionResult::Hit;
        } else {
            // The roll's kind becomes the answer for the group as a whole; a null roll counts as a
            // miss.
            const std::unique_ptr<ActionResult> roll = rules.TryInflictConditions(candidates);
            status = roll == nullptr ? BasicActionResult::Miss : roll->GetKind();
        }
    }
    TakeResult(rules.MakeResult(status));
}

// --- a random party member
// -----------------------------------------------------------------------------------------

void RandomPartyConditionEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                                  const MasterRecord* command, const OwnedItem* extra) {
    // Cleared first, so that a miss before the draw leaves Apply no member to act on.
    drawn_ = nullptr;
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    const ConditionRecord* record = FindCondition(GetParameterA());
    std::vector<BattleUnit*> candidates;
    for (BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
        const BattleUnitStatus* parameters = member == nullptr ? nullptr : member->GetParameters();
        if (parameters != nullptr && !BattleUtility::HasCondition(parameters->Conditions(), kExcludedA) &&
            !BattleUtility::HasCondition(parameters->Conditions(), kExcludedB))
            candidates.push_back(member);
    }
    // One or two candidates miss just as none do. Returning here also keeps the draw below off an
    // empty list.
    if (candidates.size() < 3 || record == nullptr) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    drawn_ = candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
    // From here on the handler's target is the drawn member, not the one passed in.
    SetTarget(drawn_->GetParameters());
    if (!ConditionHandlerRules::CanReceive(*target, *record)) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    if (ColumnOr0(command, kConditionGroupColumn) != kForcingId &&
        ConditionHandlerRules::GuardCode(*drawn_->GetParameters(), GetParameterA()) == kGuarded) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    TakeResult(GetParameterB() == 1 ? rules.MakeResult(BasicActionResult::Hit)
                                    : rules.TryInflictCondition(GetParameterA()));
}

void RandomPartyConditionEffectHandler::Apply() {
    const ConditionRecord* record = FindCondition(GetParameterA());
    // The miss has to be tested here, because drawn_ stays set when a test after the draw fails.
    if (Result().GetKind() == BasicActionResult::Miss || drawn_ == nullptr || record == nullptr ||
        drawn_->GetParameters() == nullptr)
        return;
    ConditionHandlerRules::AddCondition(*drawn_->GetParameters(), *record);
}

// --- fixed amounts
// -------------------------------------------------------------------------------------------------

void FixedDamageEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    constexpr std::int32_t kExemptCommand = 163;
    constexpr std::int32_t kKnockOutRecord = 5;
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // A foe is a battle unit's status that is not a party member's. For other targets foe is null,
    // so the guard and immunity tests below do not apply and the damage is always calculated.
    const auto* foe = dynamic_cast<const BattleUnitStatus*>(target);
    if (dynamic_cast<const PartyMemberStatus*>(target) != nullptr)
        foe = nullptr;
    // Both parts must hold: the same command under another variant id, or another command under
    // variant 6, is still subject to the guard and the immunity.
    const bool exempt = ConfigManager::GetVariantId() == 6 && ColumnOr0(command, 0) == kExemptCommand;
    if (foe != nullptr && !exempt &&
        (ConditionHandlerRules::GuardCode(*target, kKnockOutRecord) == kGuarded ||
         foe->IsFixedDamageImmune())) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // The fixed amount goes in as the rules' input, so what Apply takes off is the value they
    // answer, which need not equal the formula's number.
    TakeResult(rules.CalcAbilityDamage(FixedAmountFormula::Compute(*this, *actor, *target)));
}

void FixedDamageEffectHandler::Apply() {
    TakeOffHp(*GetTarget(), Result().GetValue(true));
}

void FixedRecoveryEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                           const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcFixedRecovery(FixedAmountFormula::Compute(*this, *actor, *target)));
}

void FixedRecoveryEffectHandler::Apply() {
    // The HP has to be raised first, so that the low-HP condition is judged by the new value.
    BattleUtility::AddToParameter(GetTarget(), kHpKind, Result().GetValue(true));
    BattleUtility::UpdateLowHpCondition(*GetTarget());
}

}  // namespace game
