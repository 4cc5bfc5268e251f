#pragma once

#include <memory>

namespace game {

class BattleAction;
class BattleUnit;

// The object that decides when the battle's units act, as the rest of the battle talks to it (the battle
// manager holds one per battle, or none). So far the operations the behaviours call: the start test, the
// hand-over of a chosen action, and the two ready-unit operations the command-input gate asks (the first
// only informs, the second answers). The gauges, the ready-unit queue and the waiting list come with the
// time system.
class BattleSystemBase {
public:
    virtual ~BattleSystemBase() = default;

    // Whether the unit may start an action now.
    virtual bool CanStartAction(BattleUnit& unit) = 0;
    // A command chosen for a unit is handed over.
    virtual void SubmitAction(std::shared_ptr<BattleAction> action) = 0;
    // The unit's gauge is full: it joins the ready units. Nothing here.
    virtual void AddReadyUnit(BattleUnit& /*unit*/) {}
    // Whether the unit is the first of the ready units, whose command is taken next. True here.
    virtual bool IsFirstReadyUnit(BattleUnit& /*unit*/) { return true; }
};

}  // namespace game
