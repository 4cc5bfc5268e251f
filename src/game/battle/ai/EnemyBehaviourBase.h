#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// The base of the default enemy behaviour: one 32-bit property and the foe's slot-script interface, the
// operations an enemy's battle script (its slot commands) calls on its behaviour: the pending flags of its
// choices (turn, counter, trigger, D, E, F and the plain choice), the queue operations that hand it a command
// (by id; 0 or less is ignored) on targets (null: the behaviour's choice), its turn number, the follow of the
// action it submitted, the default and second targets and the reaction values the enemy controller keeps.
class EnemyBehaviourBase : public AiBehaviourBase {
public:
    std::int32_t GetScriptValue() const { return scriptValue_; }
    void SetScriptValue(std::int32_t value) { scriptValue_ = value; }

    // True while the behaviour waits for a choice of that kind.
    virtual bool IsTurnPending() = 0;
    virtual bool IsCounterPending() = 0;
    virtual bool IsTriggerPending() = 0;
    virtual bool IsPendingD() = 0;
    virtual bool IsPendingE() = 0;
    virtual bool IsPendingF() = 0;
    virtual bool IsChoicePending() = 0;
    virtual void SetPendingD(bool pending) = 0;
    // Lowers every pending flag; the behaviour raises again what still waits.
    virtual void ClearTriggers() = 0;
    // True while the plain choices are refused.
    virtual bool IsChoiceLocked() = 0;
    // The action the behaviour submitted last has started (it is the queue's current action) or finished;
    // each stays up until it is set back.
    virtual bool HasActionStarted() = 0;
    virtual bool HasActionFinished() = 0;
    virtual void SetActionStarted(bool started) = 0;
    virtual void SetActionFinished(bool finished) = 0;

    // Queue a command on the targets: on its turn (with an extra int list the action carries), as the answer
    // to whatever choice waits, on a trigger, as a D choice and as a timed turn choice.
    virtual void UseCommandOn(std::int32_t commandId, const UnitList* targets,
                              const std::vector<std::int32_t>* extra) = 0;
    virtual void ChooseCommand(std::int32_t commandId, const UnitList* targets) = 0;
    virtual void ChooseTriggerCommand(std::int32_t commandId, const UnitList* targets) = 0;
    virtual void ChooseCommandD(std::int32_t commandId, const UnitList* targets) = 0;
    virtual void ChooseTimedCommand(std::int32_t commandId) = 0;
    // Adds a command to the list StartCommands submits; StartCommands submits the first count of them (on
    // the behaviour's targets; the unit is the actor the caller means, null for the behaviour's own).
    virtual void AddCommand(std::int32_t commandId) = 0;
    virtual void StartCommands(std::int32_t count, BattleUnit* unit) = 0;

    // The turns the behaviour has been given; ResetPhase sets the count.
    virtual std::int32_t GetTurnNumber() = 0;
    virtual void ResetPhase(std::int32_t turnNumber) = 0;

    // The units a response aims at; null for none.
    virtual BattleUnit* GetDefaultTarget() = 0;
    virtual BattleUnit* GetSecondTarget() = 0;
    // Whether the hit being answered was a special one.
    virtual bool IsCounterSpecial() = 0;
    // The reaction values of what hit the foe most recently.
    virtual std::int32_t GetReactionValueA() = 0;
    virtual std::int32_t GetReactionValueB() = 0;
    virtual std::int32_t GetReactionValueC() = 0;
    virtual std::int32_t GetReactionCode() = 0;
    virtual std::vector<std::int32_t> GetReactionIdList() = 0;

private:
    std::int32_t scriptValue_ = 0;
};

}  // namespace game
