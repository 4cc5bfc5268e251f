/*
 * Runs the second variant's frame: battle clock, gauges, waiting actions and a timer per party
 * member advance in a fixed order. A chosen action is expanded, may have its command swapped for
 * the actor's low-HP one, and is then scheduled. The timers link the two paths: a gauge reset or a
 * swap restarts one, the tick advances it, and the swap needs it full. Init must run first, since
 * the gauge step uses the divisors and the scale read there.
 */
#include "game/battle/time/BattleTimeSystemB.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr int kKindColumn = 4;
constexpr int kDelayColumn = 33;
constexpr int kSourceCommandColumn = 8;
constexpr std::int32_t kKeepsSourceKind = 623;
constexpr std::int32_t kHasteCondition = 15;
constexpr std::int32_t kSlowCondition = 16;
constexpr std::int32_t kAttackCommand = 1;

// The member's low-HP command by character id (1 to 14; 12 and 14 have none).
std::int32_t LowHpCommandOf(std::int32_t characterId) {
    constexpr std::int32_t kCommands[] = {228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 0, 239, 0};
    // Ids start at 1 and the table at 0, so id 13 reads entry 12, which is 239; the range test
    // keeps other ids out of the table.
    return characterId >= 1 && characterId <= 14 ? kCommands[characterId - 1] : 0;
}

std::int32_t CharacterIdOf(const BattleUnit& unit) {
    return unit.IsPartyUnit() ? unit.GetIdentityValue() : 0;
}

}  // namespace

void BattleTimeSystemB::Init() {
    BattleTimeSystem::Init();
    speedDivisor_ = ReadDivisor(kGaugeSpeedDivisorKey);
    statusDivisor_ = ReadDivisor(kStatusSpeedDivisorKey);
    gaugeScaleBase_ = static_cast<float>(GameConstants::GetInt(kGaugeScaleBaseKey));
    // A base of 0 leaves the steps unscaled instead of dividing by zero; a base of 200 gives 0.5,
    // so gauges fill at half the pace.
    gaugeScale_ = gaugeScaleBase_ == 0.0f ? 1.0f : 100.0f / gaugeScaleBase_;
}

float BattleTimeSystemB::GetGaugeIncrement(const BattleUnit& unit) const {
    // The tenth is taken in floating point: a status divisor of 20 divides a foe's term by 2, and
    // one of 5 doubles it.
    const float term = SpeedTerm(unit, speedDivisor_, statusDivisor_ / 10.0f);
    return GaugeStep(eng::Time::deltaTime(), term, BattleManager::Instance().GetSpeedFactor(),
                     GetRatePercent(unit)) *
           gaugeScale_;
}

void BattleTimeSystemB::Tick() {
    if (TickBlocked())
        return;
    BattleManager& battle = BattleManager::Instance();
    UpdateBehavioursAndEffects();
    battle.AddBattleTime(battle.GetSpeedFactor() * kClockMultiplier * eng::Time::deltaTime(), true);
    GetReadyQueue().Prune();
    ResetGauges();
    ClearDisabledUnits();
    FillGauges();
    TickWaitingActions();
    TickConditionTimers();
    // This comes after TickWaitingActions, so an action submitted here keeps its whole delay until
    // the next tick.
    TickHeldCommand();
    PushGaugesToUi();
    for (BattleUnit* unit : battle.GetRoster().GetPartyList())
        if (unit != nullptr)
            OnGaugeAdvanced(*unit);
}

void BattleTimeSystemB::OnActionChosen(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleTimeSystem::OnActionChosen: the action is null");
    for (ActionPtr& chosen : ExpandRepeat(std::move(action))) {
        // The swap must come before scheduling, because ScheduleAction takes the delay from the
        // action as it stands and records it.
        BeforeSchedule(*chosen);
        ScheduleAction(std::move(chosen));
    }
}

void BattleTimeSystemB::TrySwapLowHpCommand(BattleAction& action) {
    const BattleUnit* actor = action.actor;
    if (actor == nullptr || !actor->IsPartyUnit())
        return;
    const std::int32_t id = CharacterIdOf(*actor);
    const auto timer = characterTimers_.find(id);
    // A member without a timer entry can't swap, nor can one whose timer is still short of the
    // interval.
    if (id < 1 || id > 14 || timer == characterTimers_.end() || timer->second < kSwapInterval)
        return;
    const BattleUnitStatus* parameters = actor->GetParameters();
    if (parameters == nullptr ||
        BattleUtility::HasAnyConditionOf(
            parameters->Conditions(),
            std::vector<std::int32_t>(kSwapBlockingConditions.begin(), kSwapBlockingConditions.end())))
        return;
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr || first->GetId() != kAttackCommand)
        return;
    const std::int32_t ratio = GameConstants::GetInt(kLowHpCommandRatioKey);
    // With a ratio of 4 and a maximum of 1000, 250 HP or less qualifies; a ratio of 0 turns the
    // swap off.
    if (ratio == 0 || parameters->GetMaxHp() == 0 ||
        static_cast<float>(parameters->GetCurrentHp()) / static_cast<float>(parameters->GetMaxHp()) >
            1.0f / static_cast<float>(ratio))
        return;
    // A lost draw leaves the timer full, so the member's next attack may try again.
    if (RandomUtil::Range(16) != 0)
        return;
    const std::int32_t commandId = LowHpCommandOf(id);
    if (commandId == 0)
        return;
    const CommandRecord* command = RecordLookup::Find<CommandRecord>(commandId);
    if (command == nullptr)
        return;
    action.commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{command});
    characterTimers_[id] = 0.0f;
}

float BattleTimeSystemB::GetActionDelay(const BattleAction& action) const {
    const MasterRecord* first = action.GetFirstCommand();
    const bool special =
        first != nullptr && (first->GetInt(kKindColumn) == 15 || first->GetInt(kKindColumn) == 16);
    // Party actions and those of kind 15 or 16, whoever acts, go on from here; one of those kinds
    // without an actor ends in the exception below.
    if ((action.actor == nullptr || !action.actor->IsPartyUnit()) && !special)
        return 0.0f;
    float base = first == nullptr ? 0.0f : static_cast<float>(first->GetInt(kDelayColumn));
    const BattleUnitStatus* parameters = action.actor == nullptr ? nullptr : action.actor->GetParameters();
    if (parameters == nullptr)
        throw eng::InvalidOperationException(
            "BattleTimeSystem::GetActionDelayB: the actor has no parameters");
    const std::int32_t speed = parameters->GetEffectiveValue(ParameterKind::Kind6);
    if (action.sourceRecord != nullptr) {
        const CommandRecord* source =
            RecordLookup::Find<CommandRecord>(action.sourceRecord->GetInt(kSourceCommandColumn));
        if (source != nullptr && source->GetInt(kKindColumn) == kKeepsSourceKind)
            base = static_cast<float>(source->GetInt(kDelayColumn));
    }
    // Conditions 15 and 16 cancel out, as 2 / 2 is 1; 16 alone gives 0.5 and so doubles the delay.
    float haste = BattleUtility::HasCondition(parameters->Conditions(), kHasteCondition) ? 2.0f : 1.0f;
    if (BattleUtility::HasCondition(parameters->Conditions(), kSlowCondition))
        haste /= 2.0f;
    // The variant's battle rules provider may call the used record plain (no speed, no haste); none does yet.
    const bool plain = false;
    // The half is an integer division, so a speed of 41 counts as 20. With a base of 3, factor 1
    // and battle speed 1 the delay is then 3 x 20 / 40 = 1.5.
    const float half = plain ? 0.0f : static_cast<float>(speed / 2);
    const float factor = plain ? 1.0f : haste;
    return base * 20.0f / ((half + 20.0f) * factor * BattleManager::Instance().GetSpeedFactor());
}

void BattleTimeSystemB::OnGaugeReset(const BattleUnit& unit) {
    const std::int32_t id = CharacterIdOf(unit);
    // The index creates a missing entry, which makes the member able to swap once it has filled;
    // foes have id 0 and get none.
    if (id != 0)
        characterTimers_[id] = 0.0f;
}

void BattleTimeSystemB::OnGaugeAdvanced(const BattleUnit& unit) {
    const auto timer = characterTimers_.find(CharacterIdOf(unit));
    if (timer != characterTimers_.end() && timer->first != 0 && timer->second < kSwapInterval)
        timer->second += eng::Time::deltaTime();
}

void BattleTimeSystemB::OnUnitRemoved(const BattleUnit& unit) {
    characterTimers_.erase(CharacterIdOf(unit));
}

}  // namespace game
