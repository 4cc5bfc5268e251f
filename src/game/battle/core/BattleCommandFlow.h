#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class BattleAction;
class BattleUnit;

// The running battle's loop body, between the battle controller and the battle manager's members; it keeps
// no state of its own. Every frame of the running state the controller runs RunTurnStep (the units choose,
// the actions whose wait is over join the queue, the queue plays, the units turn, the judge decides); every
// frame from the entry on it runs TurnStepTick. Every action a unit chooses reaches the battle through
// SubmitAction, which the controller installs as the roster's action-request handler. Also the battle's input
// switch: whether the battle takes commands from the party at all (on unless the battle turns it off; per
// engine). Main thread only.
class BattleCommandFlow {
public:
    static bool IsInputEnabled();
    static void SetInputEnabled(bool enabled);

    // AdvanceUnits, QueueReadyActions, ExecuteQueue, FinishTurnStep, then the outcome judge.
    void RunTurnStep();
    // The idle tick, while the queue is not busy and every unit is idle.
    void TurnStepTick();
    void IdleTick();
    // The queue is idle and every unit is idle.
    bool IsReadyForInput() const;
    // The outcome judge holds a code.
    bool HasOutcome() const;
    // Checks, strips, announces, reserves the used item and routes the action: kinds 0, 5 and 8 to the time
    // system, 1, 2, 3, 6, 9, 10 and 11 to the action queue. Any other kind goes nowhere: it is logged with
    // its kind and its item is left alone. A null action is a NullReferenceException; an action aimed at a
    // unit whose view is gone is dropped with a warning.
    void SubmitAction(std::shared_ptr<BattleAction> action);
    // A party unit as the battle's lines name it: its character's name, or "character <id>" when the name
    // is empty; "a foe" for every other unit.
    static std::string DescribeUnit(const BattleUnit* unit);
    // The log's line for an action taken out before it ran: "Battle: the <line> action of <unit> (command
    // <id>) is cancelled", the command as the order's line names it (its source record, else its first
    // command).
    static void LogCancelled(const BattleAction& action, const char* line);

    void AdvanceUnits();
    void QueueReadyActions();
    void ExecuteQueue();
    void FinishTurnStep();
    void ApplyFacing();
    void TickParty();
    void TickUnitManager();
    void CloseMenuOfBusyUnit();

    // The command ids whose views also mirror their sprite object when they turn (the two lists of the
    // battle id tables).
    static bool IsMirroredSpriteCommand(std::int32_t commandId);
};

}  // namespace game
