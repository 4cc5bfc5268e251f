/*
 * Keeps a time gauge for each battle unit and decides from it when a unit may act. Init builds the
 * gauges, and TickIdle then advances them while the battle runs, the action queue is free and the
 * units are idle. Conditions and battle-wide effects are updated first, then disabled units are
 * cleared, gauges filled, and waiting actions and turn triggers handled. The gauge map, the list
 * of freezes and the ready queue are shared by these steps: a freeze stops filling, and a party
 * unit must be first in the queue before its command is accepted.
 */
#include "game/battle/time/BattleTimeSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/GaugeRateModifier.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {
constexpr std::int32_t kVariant6 = 6;
constexpr std::int32_t kAbsentCondition = 34;
constexpr std::int32_t kPartyCondition = 2;
constexpr std::int32_t kStandingKind = 4;
constexpr int kFormationKinds = 6;
}  // namespace

// --- the battle system's operations ---------------------------------------------------------------------

void BattleTimeSystem::Init() {
    // Emptied first because ResetGauges only adds missing entries. SetInitialGauges comes after
    // it, so its rolled values replace the zeros.
    gauges_.clear();
    ResetGauges();
    SetInitialGauges();
    RegisterPartyGauges();
    heldCommandCountdown_ = 0.0f;
}

void BattleTimeSystem::SetInitialGauges() {
    BattleManager& battle = BattleManager::Instance();
    const std::int32_t kind = battle.GetFormationKind();
    const std::string partyKey = kind >= 0 && kind < kFormationKinds ? kInitialGaugeKeys[kind] : "";
    // The enemy key is the party key behind a prefix, so both sides start from the same formation
    // kind but may have different ranges.
    const std::string enemyKey = std::string(kEnemyInitialGaugePrefix) + partyKey;
    const std::pair<std::string, BattleUnitRoster::UnitList> sides[] = {
        {partyKey, battle.GetRoster().GetPartyList()}, {enemyKey, battle.GetRoster().GetEnemyList()}};
    for (const auto& [key, units] : sides) {
        const std::int32_t lo = GameConstants::GetInt(key);
        const std::int32_t hi = GameConstants::GetInt2(key);
        // A range of 0 to 0 leaves that side at the gauge it already has and draws no random
        // number.
        if (lo == 0 && hi == 0)
            continue;
        // Each unit rolls separately: with bounds 20 and 60, two units of one side may start at 25
        // and 58.
        for (const BattleUnit* unit : units)
            if (unit != nullptr)
                gauges_[unit] = static_cast<float>(RandomUtil::RangeInclusiveFrom(lo, hi));
    }
}

bool BattleTimeSystem::CanStartAction(BattleUnit& unit) {
    // Asking while the battle is stopped has a side effect: it closes the menu.
    if (!IsRunning()) {
        BattleLoopSeams::MenuCloseMenu();
        return false;
    }
    if (!HasGauge(unit) || IsUnitDisabled(unit) || IsUnitWaiting(unit))
        return false;
    if (!unit.IsIdle())
        return false;
    return GetGauge(unit) >= kFullGauge;
}

// The ready queue binds party units only; enemies go straight to the gauge and state tests.
bool BattleTimeSystem::CanUnitAct(BattleUnit& unit) {
    if (!BattleUtility::IsNotPartyUnit(&unit) && !readyQueue_.IsFirst(&unit))
        return false;
    return CanStartAction(unit);
}

void BattleTimeSystem::OnUnitBusy(BattleUnit& unit) {
    // Removed before the base handles the unit, so the next ready member can already be first in
    // the queue.
    readyQueue_.Remove(&unit);
    BattleSystemBase::OnUnitBusy(unit);
}

void BattleTimeSystem::RemoveUnit(BattleUnit& unit) {
    // The map is keyed by the unit's address, so the entry must go when the unit leaves.
    gauges_.erase(&unit);
    // A unit out of the battle is no longer ready: left first in the queue it would hold every other
    // member's command for good.
    readyQueue_.Remove(&unit);
    CancelWaitingAction(unit);
    OnUnitRemoved(unit);
}

// Drops queued and waiting work but does not itself empty the gauge map; Init does that.
void BattleTimeSystem::Reset() {
    BattleSystemBase::Reset();
    readyQueue_.Clear();
    waitingActions_.clear();
    readyActions_.clear();
    enemyActionCount_ = 0;
}

bool BattleTimeSystem::TickBlocked() const {
    if (!IsRunning())
        return true;
    // In time mode 0 a busy menu stops the clock; in any other mode only a paused menu does.
    const bool activeMode = ConfigManager::Instance().GetBattleTimeMode() != 0;
    if (!activeMode && BattleLoopSeams::MenuIsBusy())
        return true;
    return BattleLoopSeams::MenuIsPaused();
}

void BattleTimeSystem::UpdateBehavioursAndEffects() {
    BattleManager& battle = BattleManager::Instance();
    battle.GetConditionManager().UpdateAllBehaviours();
    battle.GetEffectRegistry().Tick();
}

void BattleTimeSystem::TickIdle() {
    if (!IsRunning() || BattleManager::Instance().GetActionQueue().IsBusy() ||
        !BattleLoopSeams::AllUnitsIdle() || TickBlocked())
        return;
    // Updated before the gauges, so that a condition gained or lost here already counts for the
    // disabled test and the fill rate in the same tick.
    UpdateBehavioursAndEffects();
    readyQueue_.Prune();
    // Gives units that joined since the last tick an entry before filling. Otherwise FillGauges
    // would create it through the map's index operator and OnGaugeReset would not be called for
    // them.
    ResetGauges();
    ClearDisabledUnits();
    FillGauges();
    TickWaitingActions();
    TickConditionTimers();
    TickHeldCommand();
}

// --- gauges ---------------------------------------------------------------------------------------------

float BattleTimeSystem::GetGauge(const BattleUnit& unit) const {
    const auto found = gauges_.find(&unit);
    return found == gauges_.end() ? 0.0f : found->second;
}

// Ignored for a unit without an entry and for a frozen one, so an action's gauge reset has no
// effect during a freeze. The value is stored without a range check.
void BattleTimeSystem::SetGauge(const BattleUnit& unit, float value) {
    const auto found = gauges_.find(&unit);
    if (found == gauges_.end() || IsFrozen(unit))
        return;
    found->second = value;
}

void BattleTimeSystem::FreezeGauge(const BattleUnit& unit, const void* owner) {
    // A named owner holds at most one freeze per unit. Freezes with a null owner are not merged:
    // two of them need two UnfreezeGauge calls.
    if (owner != nullptr && std::any_of(frozenUnits_.begin(), frozenUnits_.end(), [&](const Freeze& freeze) {
            return freeze.unit == &unit && freeze.owner == owner;
        }))
        return;
    frozenUnits_.push_back({&unit, owner});
}

void BattleTimeSystem::UnfreezeGauge(const BattleUnit& unit, const void* owner) {
    const auto found = std::find_if(frozenUnits_.begin(), frozenUnits_.end(), [&](const Freeze& freeze) {
        return freeze.unit == &unit && freeze.owner == owner;
    });
    // Ends one freeze only; the unit stays frozen while another entry names it.
    if (found != frozenUnits_.end())
        frozenUnits_.erase(found);
}

bool BattleTimeSystem::IsFrozen(const BattleUnit& unit) const {
    return std::any_of(frozenUnits_.begin(), frozenUnits_.end(),
                       [&unit](const Freeze& freeze) { return freeze.unit == &unit; });
}

// Adds a zero gauge for units that have none and leaves existing values alone, so it can run every
// tick.
void BattleTimeSystem::ResetGauges() {
    for (const BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        if (unit == nullptr || gauges_.contains(unit))
            continue;
        gauges_.emplace(unit, 0.0f);
        OnGaugeReset(*unit);
    }
}

void BattleTimeSystem::ClearDisabledUnits() {
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        if (unit == nullptr || !IsUnitDisabled(*unit))
            continue;
        // Written directly instead of through SetGauge, so a disabled unit loses its gauge even
        // while frozen.
        gauges_[unit] = 0.0f;
        if (unit->IsPartyUnit()) {
            if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
                motion->SetKind(kStandingKind);
            readyQueue_.Remove(unit);
        }
        DropWaitingActionsOf(*unit);
    }
}

void BattleTimeSystem::FillGauges() {
    for (const BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        // A full gauge is not filled further, and a unit that is acting or frozen keeps its
        // present value.
        if (unit == nullptr || !unit->IsIdle() || GetGauge(*unit) >= kFullGauge || IsFrozen(*unit))
            continue;
        // The sum is not capped on this line: the last step may pass kFullGauge, which is why the
        // tests use >= and not equality.
        gauges_[unit] += GetGaugeIncrement(*unit);
        OnGaugeAdvanced(*unit);
    }
}

// Fires for every unit that is at full gauge on each call, not only at the moment the gauge fills.
void BattleTimeSystem::TickConditionTimers() {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetAllUnits())
        if (unit != nullptr && GetGauge(*unit) >= kFullGauge)
            battle.GetConditionManager().FireTrigger(*unit, BattleConditionManager::kTurnTrigger);
}

void BattleTimeSystem::ResetGaugeIfFree(BattleUnit& unit) {
    // The gauge is kept while the unit still has something to do, or while a time stop matches its
    // side.
    if (IsUnitWaiting(unit) || IsUnitBusy(unit) || TimeStopsFor(unit, true))
        return;
    const BattleAction* pending = BattleManager::Instance().GetActionQueue().GetPendingAction(&unit);
    if (pending != nullptr && pending->pendingFlag)
        return;
    // Bypasses SetGauge, so a freeze does not prevent this reset, though PushGaugesToUi leaves a
    // frozen unit's display alone.
    gauges_[&unit] = 0.0f;
    PushGaugesToUi();
}

void BattleTimeSystem::PushGaugesToUi() {
    // Cleared before the push, so the menu shows a disabled member at 0.
    ClearDisabledUnits();
    ResetGauges();
    for (BattleUnit* unit : BattleManager::Instance().GetRoster().GetPartyList())
        if (unit != nullptr && !IsFrozen(*unit))
            BattleLoopSeams::MenuSetUnitGauge(*unit, GetGauge(*unit));
}

void BattleTimeSystem::RegisterPartyGauges() {
    for (BattleUnit* unit : BattleManager::Instance().GetRoster().GetPartyList())
        if (unit != nullptr)
            BattleLoopSeams::MenuSetUnitGauge(*unit, 0.0f);
}

void BattleTimeSystem::ApplyPartyCondition() {
    // A game whose data has no record of the condition gives it to nobody.
    if (BattleUtility::FindConditionByKey(kPartyCondition) == nullptr)
        return;
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetRoster().GetPartyList()) {
        if (unit == nullptr)
            continue;
        // While the menu holds a command, a condition may only join when the running action allows it; the
        // running action's context is not built yet, so it always does.
        battle.GetConditionManager().AddCondition(*unit, kPartyCondition);
    }
}

// The middle steps of TickIdle without its blocking tests, condition updates or queue pruning; the
// caller decides whether time may pass.
void BattleTimeSystem::AdvanceGauges() {
    ClearDisabledUnits();
    FillGauges();
    TickWaitingActions();
    TickConditionTimers();
}

std::int32_t BattleTimeSystem::ClampRatePercent(std::int32_t sum, std::int32_t bonusCap,
                                                std::int32_t penaltyCap) {
    // With a bonus cap of 50 and a penalty cap of 40, a sum of 180 becomes 150, 20 becomes 60, and
    // 120 stays.
    return std::max(100 - penaltyCap, std::min(100 + bonusCap, sum));
}

std::int32_t BattleTimeSystem::GetRateModifierSum(const BattleUnit& unit) {
    std::int32_t sum = 0;
    // Modifiers are recognised by type among the unit's condition behaviours and simply add up;
    // with none the sum is 0.
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* modifier = dynamic_cast<const GaugeRateModifier*>(behaviour.get()))
            sum += modifier->GetRatePercent();
    return sum;
}

std::int32_t BattleTimeSystem::GetRatePercent(const BattleUnit& unit) const {
    // Modifiers of +30 and -10 give 120 percent before the caps apply.
    return ClampRatePercent(100 + GetRateModifierSum(unit), GameConstants::GetInt(kGaugeBonusCapKey),
                            GameConstants::GetInt(kGaugePenaltyCapKey));
}

float BattleTimeSystem::SpeedTerm(const BattleUnit& unit, float speedDivisor, float statusDivisor) const {
    const BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("BattleTimeSystem::GetGaugeIncrement: the unit has no parameters");
    const std::int32_t speed = parameters->GetEffectiveValue(ParameterKind::Kind6);
    const std::int32_t base = parameters->GetEffectiveValue(ParameterKind::Kind7);
    // Any status that is not a PartyMemberStatus is treated as a foe's and gets the extra divisor.
    return SpeedTermOf(speed, base, speedDivisor,
                       dynamic_cast<const PartyMemberStatus*>(parameters) == nullptr, statusDivisor);
}

float BattleTimeSystem::SpeedTermOf(std::int32_t speed, std::int32_t base, float speedDivisor, bool foe,
                                    float statusDivisor) {
    // Speed 60 against base 40 with a divisor of 20 gives 2.0, and a foe with a status divisor of
    // 2 gets 1.0. Equal values give 1; a speed one whole divisor below the base gives 0. The
    // subtraction is in integers, the division in floats.
    const float term = static_cast<float>(speed - base) / speedDivisor + 1.0f;
    return foe ? term / statusDivisor : term;
}

float BattleTimeSystem::GaugeStep(float deltaTime, float speedTerm, float speedFactor, std::int32_t percent) {
    // The factor 30 makes one thirtieth of a second worth 1 point at speed term 1, factor 1 and
    // 100 percent; at 120 percent it is worth 1.2.
    return deltaTime * 30.0f * speedTerm * speedFactor * (static_cast<float>(percent) / 100.0f);
}

float BattleTimeSystem::ReadDivisor(const char* key) {
    const std::int32_t value = GameConstants::GetInt(key);
    // Zero is replaced by 1, since the result is used to divide.
    if (value != 0)
        return static_cast<float>(value);
    eng::Debug::LogWarning(std::string("BattleTimeSystem: the game constant ") + key +
                           " is 0; the gauges divide by 1");
    return 1.0f;
}

bool BattleTimeSystem::TimeStopsFor(const BattleUnit& unit, bool appliesToSide) {
    BattleEffectRegistry& registry = BattleManager::Instance().GetEffectRegistry();
    if (!registry.HasId(kTimeStopEffect))
        return false;
    // Without the effect both values of appliesToSide give false, so passing false is not the
    // plain opposite of passing true: it asks for an active effect that does not match the unit's
    // side.
    return registry.MatchesSide(kTimeStopEffect, unit) == appliesToSide;
}

// --- unit state -----------------------------------------------------------------------------------------

bool BattleTimeSystem::IsUnitDisabled(const BattleUnit& unit) const {
    const BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr || !ConditionRules::IsDisabled(*parameters))
        return false;
    if (ConfigManager::GetVariantId() != kVariant6)
        return true;
    // On variant 6 a disabled unit that holds condition 34 is not treated as disabled here, so its
    // gauge and waiting actions are kept.
    return !BattleUtility::HasCondition(parameters->Conditions(), kAbsentCondition);
}

bool BattleTimeSystem::IsUnitBusy(const BattleUnit& unit) const {
    // Covers both an action already running and one still waiting for its turn.
    return BattleManager::Instance().GetActionQueue().IsUnitActing(&unit) || IsUnitWaiting(unit);
}

void BattleTimeSystem::OnUnitStateChanged(BattleUnit& unit) {
    // The trigger fires for both sides, while only a party unit has to leave the ready queue.
    BattleManager::Instance().GetConditionManager().FireTrigger(unit, 1);
    if (unit.IsPartyUnit())
        readyQueue_.Remove(&unit);
}

}  // namespace game
