/*
 * Runs one action for a whole group of party units by looping over a member list wherever a
 * single-actor task would handle its actor. The list and the check for a waiting action of the
 * same kind are taken once, at setup, and the later stages rely on both. Phase 1 steps the members
 * in and plays their cast, phase 2 plays the shared effect with the results, and the close and
 * return stages bring them back. The cost hook uses the same list, so it too depends on setup
 * having run.
 */
#include "game/battle/tasks/PartyGroupTask.h"

#include <algorithm>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

constexpr int kPoolColumn = 2;

}  // namespace

void PartyGroupTask::SetupPhaseStates() {
    BattleActionTask::SetupPhaseStates();
    RefreshMembers();
    sameKindQueued = BattleManager::Instance().GetActionQueue().HasQueuedKind(kGroupKind);
}

// Rebuilds the list from empty, so repeated calls add no duplicates. Null units and units without
// parameters are left out.
void PartyGroupTask::RefreshMembers() {
    members.clear();
    for (BattleUnit* unit : BattleManager::Instance().GetRoster().PartyUnits()) {
        const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
        if (parameters != nullptr &&
            BattleUtility::HasConditionMatching(&parameters->Conditions(), kGroupCondition))
            members.push_back(unit);
    }
}

// True for an empty list, so a group without members does not hold up the step-in or the return.
bool PartyGroupTask::MembersSettled() const {
    return std::all_of(members.begin(), members.end(), HasNoMotionInForce);
}

void PartyGroupTask::OnStepInEnter() {
    for (BattleUnit* member : members) {
        // Members for which Moves is false get no motion here, yet MembersSettled still waits for
        // them if they have one in force.
        if (!Moves(member))
            continue;
        TurnToAct(member);
        member->SetMotion(2);
    }
}

void PartyGroupTask::OnStepInUpdate() {
    if (MembersSettled())
        ChangePhase1State(3);
}

void PartyGroupTask::OnCastEnter() {
    for (BattleUnit* member : members)
        if (Moves(member))
            member->PlayMotionDirect(1);
    effectTable->PlayActorEffect();
}

void PartyGroupTask::BeginPhase2() {
    // The normal case keeps the base stages; the branch below replaces them with the single empty
    // state 7.
    if (!sameKindQueued) {
        BattleActionTask::BeginPhase2();
        return;
    }
    // Another group action follows: this one shows nothing and waits only the queue's second.
    phase2States.AddState(7);
    BattleLoopSeams::MenuSetPanelActive(false);
    ChangePhase2State(7);
}

void PartyGroupTask::OnEffectEnter() {
    // The two local states are registered on the first entry only; a later entry just restarts at
    // state 0, which resets the elapsed time.
    if (!stageRegistered_) {
        effectStates.AddState(
            0,
            [this] {
                elapsed = 0.0f;
                effectTable->PlayMainEffect();
                ApplyResults();
            },
            [this] {
                if (IsHitTimeReached())
                    effectStates.ChangeState(1);
            });
        // Goes directly to phase 2 state 7 once the hit time is reached.
        effectStates.AddState(1, [this] { ChangePhase2State(7); });
        stageRegistered_ = true;
    }
    effectStates.ChangeState(0);
}

void PartyGroupTask::OnCloseEnter() {
    for (BattleUnit* member : members)
        if (Moves(member))
            member->PlayMotionDirect(0);
    BattleActionTask::OnCloseEnter();
}

void PartyGroupTask::OnReturnEnter() {
    for (BattleUnit* member : members) {
        // With another group action waiting the members take motion 0 instead of 1. Turning back
        // applies to all members, including those that do not move.
        if (Moves(member))
            member->SetMotion(sameKindQueued ? 0 : 1);
        TurnBackAndStand(member);
    }
    // Runs after the whole group has turned back, once per member: three members give three
    // notifications.
    for (std::size_t i = 0; i < members.size(); ++i)
        NotifyConditionBehaviours();
}

bool PartyGroupTask::IsActorSettled() {
    return MembersSettled();
}

void PartyGroupTask::PayCost() {
    BattleAction& action = RequireAction("PartyGroupTask::PayCost");
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr)
        return;
    const std::int32_t cost = RecordValueSelector::GetValue(command);
    const std::int32_t pool = command->GetInt(kPoolColumn);
    for (BattleUnit* member : members) {
        // The actor is passed over because this hook charges the others only.
        if (member == nullptr || member == action.actor || member->GetParameters() == nullptr)
            continue;
        BattleUnitStatus& parameters = *member->GetParameters();
        if (pool == 0) {
            // Clamped at 0: a cost of 30 against 20 MP leaves 0, and the member still takes part.
            parameters.SetCurrentMp(std::max(0, parameters.GetCurrentMp() - cost));
            continue;
        }
        // The pool's count: only a party member's parameters keep one, one per charge kind.
        auto* status = dynamic_cast<PartyMemberStatus*>(&parameters);
        // The range is checked before the cast below, so a pool number outside the known charge
        // kinds takes nothing.
        if (status == nullptr || pool < static_cast<std::int32_t>(kChargeKinds.front()) ||
            pool > static_cast<std::int32_t>(kChargeKinds.back()))
            continue;
        const auto kind = static_cast<ChargeKind>(pool);
        status->SetCurrentCharges(kind, std::max(0, status->GetCurrentCharges(kind) - cost));
    }
}

}  // namespace game
