#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

class ActorStateMachineBase;
class BattleUnitStatus;

// Condition 602: carries its unit through a collapse and a follow-up command. Once the unit's HP is 0 (or
// condition 660 released it) and the battle is quiet (no blocking action waits, the unit does not act, it
// holds no 662, its body stands where its actor can collapse it and no doom of 679 is still to kill), the
// idle step (OnTurnStep) plays the collapse while battle time and the action queue stand still (the flow
// hold), then asks for command 290 on the unit and waits; once that has run on the unit, it takes 602 and
// its companions 603, 660 and 659 off the unit, shows its sprites again and lets the unit act (the flag the
// doom of 679 sets). The motion controller keeps a
// collapsed unit in its collapsed state (IsCollapsed). The end lets the battle flow go again, but only
// when this behaviour stopped it.
class ConditionBehaviour602 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 602;
    static constexpr std::int32_t kFollowUpCommandId = 290;
    static constexpr std::int32_t kFollowUpActionKind = 6;
    static constexpr std::int32_t kCollapseBlockingConditionId = 662;
    static constexpr std::int32_t kCompanionA = 603;
    static constexpr std::int32_t kCompanionB = 660;
    static constexpr std::int32_t kCompanionC = 659;
    // The actor states of the collapse: 22 the plain one, 23 the one under 660, which asks for the
    // follow-up; the states in which the follow-up's end is taken.
    static constexpr std::int32_t kCollapseState = 22;
    static constexpr std::int32_t kFollowUpState = 23;

    ConditionBehaviour602() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnTurnStep() override;
    void OnEnd() override;

    virtual bool IsCollapsed() const { return collapsed; }
    void SetCollapsed(bool value) { collapsed = value; }
    bool IsReleased() const { return released; }
    void SetReleased(bool value) { released = value; }
    bool IsFollowUpQueued() const { return followUpQueued; }

    // The colour property (1, 1, 1, 0) on both sprite renderers and the main renderer's flash amount 0.
    void ClearLook();
    // The follow-up: no actor, the unit as target, ability 290, kind 6, handed to the roster.
    void RequestFollowUp();
    // Conditions 603 and 660 off the unit, and 659 when its list holds it.
    void RemoveCompanions();
    // Whether the action queue executes the follow-up (command 290) on this unit (own) or on another.
    bool IsFollowUpRunning(bool own) const;
    // Both the time system and the action queue stopped (false) or let go (true).
    static void HoldBattleFlow(bool run);

private:
    bool MayCollapse() const;
    void Collapse();
    void RestoreSprites();

    BattleUnitStatus* parameters = nullptr;
    bool collapsed = false;
    bool followUpQueued = false;
    ActorStateMachineBase* actorStateMachine = nullptr;
    bool released = false;
};

}  // namespace game
