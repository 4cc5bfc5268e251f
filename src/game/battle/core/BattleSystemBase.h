#pragma once

#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// The object that decides when the battle's units act, as the rest of the battle talks to it (the battle
// manager holds one per battle). The battle core declares it here so that the command flow and the action
// queue can call it; the time systems derive from it. This base is the time system of a battle without
// gauges: no unit may start an action by itself, and an action handed over waits no time (it is ready at the
// next turn step), so no chosen action and no item it reserved is ever lost. The gauges, the ready-unit queue
// and the waiting list come with the time system.
class BattleSystemBase {
public:
    using ActionPtr = std::shared_ptr<BattleAction>;

    virtual ~BattleSystemBase() = default;

    // Whether the unit may start an action now. No here.
    virtual bool CanStartAction(BattleUnit& /*unit*/) { return false; }
    // A chosen action is handed over to wait out its delay (the command flow's kinds 0, 5 and 8).
    virtual void SubmitAction(ActionPtr action);
    // The actions whose waiting time is over, taken out of the waiting list; empty when none.
    virtual std::vector<ActionPtr> CollectReadyActions();
    // The unit's gauge is full: it joins the ready units. Nothing here.
    virtual void AddReadyUnit(BattleUnit& /*unit*/) {}
    // Whether the unit is the first of the ready units, whose command is taken next. True here.
    virtual bool IsFirstReadyUnit(BattleUnit& /*unit*/) { return true; }

    // The turn step's hooks: every unit is busy (also when there are none); the end of a turn step (its
    // turn-step hook, then its idle tick); the idle tick's refresh. Nothing here.
    virtual void OnAllUnitsBusy() {}
    virtual void OnTurnStep() {}
    virtual void TickIdle() {}
    virtual void Refresh() {}
    // The unit leaves the battle; its gauge goes back to empty (an abandoned follow-up). Nothing here.
    virtual void RemoveUnit(BattleUnit& /*unit*/) {}
    virtual void ResetGauge(BattleUnit& /*unit*/) {}
    // The battle ends: the waiting list is emptied; then the running flag is set again for the next battle.
    virtual void Reset();
    virtual void SetRunning(bool running) { running_ = running; }
    bool IsRunning() const { return running_; }

private:
    std::vector<ActionPtr> waiting_;
    bool running_ = true;
};

}  // namespace game
