#pragma once

#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// The object that decides when the battle's units act, as the rest of the battle talks to it (the battle
// manager holds one per battle). The battle core declares it here so that the command flow and the action
// queue can call it; the time systems (battle/time) derive from it. This base is the battle system of a
// battle without gauges: no unit may start an action by itself, and an action handed over waits no time (it
// is ready at the next turn step), so no chosen action and no item it reserved is ever lost.
class BattleSystemBase {
public:
    using ActionPtr = std::shared_ptr<BattleAction>;

    virtual ~BattleSystemBase() = default;

    // Once when a battle starts, after the units exist. Nothing here.
    virtual void Init() {}
    // The initial gauges, drawn again once the battle's formation kind is known. Nothing here.
    virtual void SetInitialGauges() {}

    // Whether the unit may start an action now. No here.
    virtual bool CanStartAction(BattleUnit& /*unit*/) { return false; }
    // A chosen action is handed over to wait out its delay (the command flow's kinds 0, 5 and 8).
    virtual void SubmitAction(ActionPtr action);
    // The actions whose waiting time is over, taken out of the waiting list; empty when none.
    virtual std::vector<ActionPtr> CollectReadyActions();
    // The queue-control input of the latest queue-control command, and the step that ends every
    // collection. Nothing here.
    virtual void ApplyQueueInput() {}
    virtual void AfterCollect() {}
    // The unit's gauge is full: it joins the ready units. Nothing here.
    virtual void AddReadyUnit(BattleUnit& /*unit*/) {}
    // Whether the unit is the first of the ready units, whose command is taken next. True here.
    virtual bool IsFirstReadyUnit(BattleUnit& /*unit*/) { return true; }
    // A party unit's busy counter rose (or a behaviour put it out of action): the command menu closes when
    // it shows the unit.
    virtual void OnUnitBusy(BattleUnit& unit);
    // Whether the unit has an action waiting here. No here.
    virtual bool IsUnitWaiting(const BattleUnit& /*unit*/) const { return false; }
    // The waiting time of an action: its first command's int 33 in seconds; 0 without a command.
    virtual float GetActionDelay(const BattleAction& action) const;

    // The turn step's hooks: every unit is busy (also when there are none); the end of a turn step (its
    // turn-step hook, then its tick); the gauge display's refresh. Nothing here.
    virtual void OnAllUnitsBusy() {}
    virtual void OnTurnStep() {}
    virtual void TickIdle() {}
    virtual void Refresh() {}
    // The unit leaves the battle; its gauge goes back to empty (an abandoned follow-up). Nothing here.
    virtual void RemoveUnit(BattleUnit& /*unit*/) {}
    virtual void ResetGauge(BattleUnit& /*unit*/) {}
    // The unit's waiting action is dropped, and its gauge set to a value: what a unit stopped from acting
    // goes through. Nothing here (a battle without gauges keeps no waiting actions and no gauges).
    virtual void CancelWaitingAction(BattleUnit& /*unit*/) {}
    virtual void SetGauge(const BattleUnit& /*unit*/, float /*value*/) {}
    // The unit's gauge; 0 here (a battle without gauges).
    virtual float GetGauge(const BattleUnit& /*unit*/) const { return 0.0f; }
    // The own flag of the turn-order battle system (set while a turn's chosen actions wait to be
    // collected); false for every other kind.
    virtual bool GetSystemFlag() const { return false; }
    // The battle ends: the waiting list is emptied; then the running flag is set again for the next battle.
    virtual void Reset();
    virtual void SetRunning(bool running) { running_ = running; }
    bool IsRunning() const { return running_; }

    // A party actor's chosen command, kept on its character (RememberedActions) for the battle windows: a
    // copy of an action with a source record replaces the list, or joins it for an action of follow-up
    // mode 14. ClearCharacterActions empties the list of such an actor.
    static void RecordCharacterAction(const BattleAction& action);
    static void ClearCharacterActions(const BattleAction& action);
    // The motion kind of the action on its actor (BattleUnit::SetMotionKindForAction), except in build
    // variant 6 for an actor whose current conditions hold condition 501. Nothing without an actor, or for
    // an actor without a motion controller (it shows nothing).
    static void SetActorMotionKind(const BattleAction& action);

private:
    std::vector<ActionPtr> waiting_;
    bool running_ = true;
};

}  // namespace game
