#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/time/ReadyUnitQueue.h"
#include "game/battle/time/WaitingAction.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

// The gauge-based battle system. Every unit owns a time gauge (0 to 100, full at 100 or more) that fills each
// frame while the unit is idle, by its speed, its conditions and the battle speed; full party units line up
// in the ready-unit queue for their command; a chosen action waits out its delay in the waiting list and
// comes back ripe when the battle flow collects it, enemy actions limited while no party unit is ready. The
// two variants (BattleTimeSystemA, BattleTimeSystemB) give the gauge step and the per-frame tick. Main thread
// only.
class BattleTimeSystem : public BattleSystemBase {
public:
    // Game-constant keys.
    static constexpr const char* kGaugeSpeedDivisorKey = "GaugeSpeedDivisor";
    static constexpr const char* kStatusSpeedDivisorKey = "StatusSpeedDivisor";
    static constexpr const char* kGaugeScaleBaseKey = "GaugeScaleBase";
    static constexpr const char* kGaugeBonusCapKey = "GaugeBonusCap";
    static constexpr const char* kGaugePenaltyCapKey = "GaugePenaltyCap";
    // The party's initial-gauge key of formation kinds 0 to 5; the foes' is the prefix and the party's key.
    static constexpr const char* kInitialGaugeKeys[6] = {"InitialGauge0", "InitialGauge1", "InitialGauge2",
                                                         "InitialGauge3", "InitialGauge4", "InitialGauge5"};
    static constexpr const char* kEnemyInitialGaugePrefix = "Enemy";
    // The enemy action limit's key: the prefix and the number of idle foes.
    static constexpr const char* kEnemyActionLimitPrefix = "EnemyActionLimit";
    static constexpr float kFullGauge = 100.0f;
    // The battle-wide effect that holds the time of the other side.
    static constexpr std::int32_t kTimeStopEffect = 3;

    // --- the battle system's operations ----------------------------------------------------------------
    // New gauges for every unit, the initial gauges drawn, the party's gauges shown at 0, the held-command
    // countdown at 0.
    void Init() override;
    // The formation kind's two constants (the low and high ends) per side; each unit of a side whose
    // constants are not both 0 gets a gauge drawn between them, frozen or not.
    void SetInitialGauges() override;
    // Not running: the command menu closes and no. No gauge, disabled, already waiting, or busy: no.
    // Otherwise whether the gauge is full.
    bool CanStartAction(BattleUnit& unit) override;
    // A party unit must be first in the ready queue; then CanStartAction.
    bool CanUnitAct(BattleUnit& unit);
    // Schedules the action (ScheduleAction; BattleTimeSystemB also rewrites each first); one that repeats the
    // party's latest action (command kind 616) is replaced by the actions its expansion builds, each
    // scheduled in turn.
    void SubmitAction(ActionPtr action) override;
    std::vector<ActionPtr> CollectReadyActions() override;
    void ApplyQueueInput() override { readyQueue_.HandleInput(queueInputCode_, queueInputUnit_); }
    void AfterCollect() override { LimitEnemyActions(); }
    void AddReadyUnit(BattleUnit& unit) override { readyQueue_.Add(&unit); }
    bool IsFirstReadyUnit(BattleUnit& unit) override { return readyQueue_.IsFirst(&unit); }
    // Out of the ready queue, then the menu closes when it shows the unit.
    void OnUnitBusy(BattleUnit& unit) override;
    // Every party unit gets condition 2 (the turn step's hook).
    void OnTurnStep() override { ApplyPartyCondition(); }
    // The per-frame tick of the gauges (TickIdle of variant A; B replaces it).
    void TickIdle() override;
    void Refresh() override { PushGaugesToUi(); }
    // Its gauge and waiting action go, and it leaves the ready queue.
    void RemoveUnit(BattleUnit& unit) override;
    void ResetGauge(BattleUnit& unit) override { ResetGaugeIfFree(unit); }
    // The ready queue and the waiting list emptied, the enemy count at 0; the gauges stay.
    void Reset() override;

    // --- gauges ---------------------------------------------------------------------------------------
    float GetGauge(const BattleUnit& unit) const override;
    bool HasGauge(const BattleUnit& unit) const { return gauges_.contains(&unit); }
    // Stores the value (not clamped) unless the unit has no gauge or its gauge is frozen.
    void SetGauge(const BattleUnit& unit, float value) override;
    // Gives the unit its gauge (0) when it has none.
    void AddGauge(const BattleUnit& unit) { gauges_.emplace(&unit, 0.0f); }
    // A freeze by no one may be made several times (each unfreeze takes one away); a freeze by an owner
    // counts once per owner and only that owner's unfreeze lifts it. The gauge is frozen while any freeze
    // holds.
    void FreezeGauge(const BattleUnit& unit, const void* owner = nullptr);
    void UnfreezeGauge(const BattleUnit& unit, const void* owner = nullptr);
    bool IsFrozen(const BattleUnit& unit) const;

    void ResetGauges();
    void ClearDisabledUnits();
    void FillGauges();
    void TickConditionTimers();
    void ResetGaugeIfFree(BattleUnit& unit);
    // ClearDisabledUnits, ResetGauges and the party's gauges to the command menu host.
    void PushGaugesToUi();
    void RegisterPartyGauges();
    void ApplyPartyCondition();
    void AdvanceGauges();
    // The per-frame gauge step of the unit (the variant's formula).
    virtual float GetGaugeIncrement(const BattleUnit& unit) const = 0;
    // The rate percentage of the unit's conditions, 100 plus the condition behaviours' percentages, kept
    // within 100 - GaugePenaltyCap and 100 + GaugeBonusCap.
    std::int32_t GetRatePercent(const BattleUnit& unit) const;
    static std::int32_t ClampRatePercent(std::int32_t sum, std::int32_t bonusCap, std::int32_t penaltyCap);
    // The speed term: (speed - base) / the speed divisor + 1; a foe's (a status that is not a party member's)
    // divided by the status divisor.
    static float SpeedTermOf(std::int32_t speed, std::int32_t base, float speedDivisor, bool foe,
                             float statusDivisor);
    // One frame's gauge step: delta time x 30 x the speed term x the battle speed x percent / 100.
    static float GaugeStep(float deltaTime, float speedTerm, float speedFactor, std::int32_t percent);

    // --- unit state -----------------------------------------------------------------------------------
    bool IsUnitDisabled(const BattleUnit& unit) const;
    // The queue plays it, or it has a waiting action.
    bool IsUnitBusy(const BattleUnit& unit) const;
    void OnUnitStateChanged(BattleUnit& unit);

    // --- waiting actions ------------------------------------------------------------------------------
    // A queue-control command reorders the ready queue instead (ignored while the other side's time
    // stands still); anything else waits its delay; the actor leaves the ready state unless a rule keeps it.
    void ScheduleAction(ActionPtr action);
    virtual void BeforeSchedule(BattleAction& /*action*/) {}
    void TickWaitingActions();
    void LimitEnemyActions();
    BattleAction* FindWaitingAction(const BattleUnit& unit) const;
    bool IsUnitWaiting(const BattleUnit& unit) const override { return FindWaitingAction(unit) != nullptr; }
    void CancelWaitingAction(BattleUnit& unit) override;
    void DropWaitingActionsOf(BattleUnit& unit);
    void RetargetWaitingActions(const BattleUnit& unit, const ActionPtr& action);
    void TickHeldCommand();
    void PrepareActorMotion(BattleAction& action, bool ready);
    // Whether the party's latest finished action (or, for a chained one, the one before it of the same
    // member) used the command.
    static bool WasRecentPartyCommand(std::int32_t commandId);

    const std::vector<WaitingAction>& GetWaitingActions() const { return waitingActions_; }
    const std::vector<ActionPtr>& GetReadyActions() const { return readyActions_; }
    ReadyUnitQueue& GetReadyQueue() { return readyQueue_; }
    std::int32_t GetEnemyActionCount() const { return enemyActionCount_; }
    void SetEnemyActionCount(std::int32_t count) { enemyActionCount_ = count; }

protected:
    // The action itself, or for a repeat of the party's latest action (command kind 616) the actions the
    // repeat expansion builds for its actor (none when nothing may be repeated and no opponent is able).
    static std::vector<ActionPtr> ExpandRepeat(ActionPtr action);
    virtual void OnGaugeReset(const BattleUnit& /*unit*/) {}
    virtual void OnGaugeAdvanced(const BattleUnit& /*unit*/) {}
    virtual void OnUnitRemoved(const BattleUnit& /*unit*/) {}
    // The rate percentages the unit's condition behaviours that are gauge rate modifiers add, in list order.
    static std::int32_t GetRateModifierSum(const BattleUnit& unit);
    // The speed term of the unit's gauge step (SpeedTermOf over its P5 and P6).
    float SpeedTerm(const BattleUnit& unit, float speedDivisor, float statusDivisor) const;
    // A divisor constant: 0 reads as 1, with one warning naming the key.
    static float ReadDivisor(const char* key);
    // Whether the time-stop effect runs and applies to the unit's side.
    static bool TimeStopsFor(const BattleUnit& unit, bool appliesToSide);
    // The first gates of the tick: not running, the wait mode while the menu is busy, the menu paused.
    bool TickBlocked() const;
    // The per-frame behaviour and effect update.
    static void UpdateBehavioursAndEffects();

    // In the order the units got their gauges (the held command takes the first ready member in it).
    InsertionOrderedMap<const BattleUnit*, float> gauges_;

private:
    void RemoveWaitingEntry(std::vector<WaitingAction>::iterator entry);

    struct Freeze {
        const BattleUnit* unit;
        const void* owner;
    };
    std::vector<Freeze> frozenUnits_;
    ReadyUnitQueue readyQueue_;
    std::vector<WaitingAction> waitingActions_;
    std::int32_t enemyActionCount_ = 0;
    std::int32_t queueInputCode_ = 0;
    BattleUnit* queueInputUnit_ = nullptr;
    std::vector<ActionPtr> readyActions_;
    float heldCommandCountdown_ = 0.0f;
};

}  // namespace game
