#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

class BattleUnit;

// The task of command kind 22: every party member holding condition 430 acts together. The members step in,
// cast and return as one (the actor's own steps are theirs), a short local stage plays the hit asset with
// the result step and ends phase 2 directly, and its cost hook charges the command's cost to every member
// but the actor (PayCost). When another kind-22 action already waits in the queue, the action
// plays no stage at all: phase 2 is one empty state and lasts only the queue's second. Main thread only.
class PartyGroupTask : public BattleActionTask {
public:
    static constexpr const char* kName = "PartyGroupTask";
    static constexpr std::int32_t kGroupCondition = 430;
    static constexpr std::int32_t kGroupKind = 22;

    void SetupPhaseStates() override;
    void BeginPhase2() override;

    // The party units of the battle's roster whose own condition list holds condition 430, in party order.
    void RefreshMembers();
    // The cost hook, run when the queue charges the actor: only for an action with a command, the command's
    // cost (RecordValueSelector) taken from every member but the actor: from its charges of the command's
    // pool (int 2) when that is not 0 (members whose parameters hold no charges are skipped), else from its
    // MP; never below 0.
    void PayCost() override;

    StateMachine<std::int32_t> effectStates;
    std::vector<BattleUnit*> members;
    bool sameKindQueued = false;

protected:
    void OnStepInEnter() override;
    void OnStepInUpdate() override;
    void OnCastEnter() override;
    void OnEffectEnter() override;
    void OnEffectUpdate() override { effectStates.Update(); }
    void OnCloseEnter() override;
    void OnReturnEnter() override;
    bool IsActorSettled() override;

private:
    bool MembersSettled() const;
    bool stageRegistered_ = false;
};

}  // namespace game
