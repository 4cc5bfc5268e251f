/*
 * Plays an action as a run of timed strikes on randomly drawn units of the other side, through
 * three state machines, one per phase. Loading and the step-in come first, then the cast and the
 * strike loop, then the close. Each phase is polled through its machine's current key, and the
 * last state of each machine has no callbacks: it only marks the end. Strike replaces the action's
 * targets and asks for a new effect player, so later steps work on the latest strike.
 */
#include "game/battle/tasks/RepeatedStrikeTask.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/tasks/BattleActionTask.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {
namespace {

// The cast gives null both for a unit without motion control and for one whose control is of
// another class.
UnitMotionController* StrikerMotionOf(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : dynamic_cast<UnitMotionController*>(unit->GetMotionControl());
}

// An actor without this kind of controller counts as free, so the states that wait on it cannot
// hang.
bool StrikerIsFree(const BattleUnit* unit) {
    const UnitMotionController* motion = StrikerMotionOf(unit);
    return motion == nullptr || motion->GetMotionOverride() == 0;
}

void StrikerMotion(BattleUnit* unit, std::int32_t phase) {
    if (unit != nullptr && unit->GetMotionControl() != nullptr)
        unit->PlayMotionDirect(phase);
}

}  // namespace

// The resource set exists from construction on, which lets the loading and cast states use it
// without a check.
RepeatedStrikeTask::RepeatedStrikeTask() : effectTable(std::make_unique<BattleResourceSet>()) {
    effectTable->player = BattleActionTask::PlayOnTheBattlesLauncher;
}

RepeatedStrikeTask::~RepeatedStrikeTask() = default;

// State 0 waits for the resources, state 1 turns the actor and plays motion 2, state 2 is the end
// mark. The machine is started last, once its states are registered.
void RepeatedStrikeTask::SetupPhaseStates() {
    CreateEffectPlayer();
    loadStates.AddState(
        0, [this] { effectTable->Prepare(RequireAction("RepeatedStrikeTask::SetupPhaseStates")); },
        [this] {
            if (effectTable->AllLoaded())
                loadStates.ChangeState(1);
        });
    loadStates.AddState(
        1,
        [this] {
            BattleUnit* actor = GetAction()->actor;
            if (UnitMotionController* motion = StrikerMotionOf(actor)) {
                motion->SetTurned(true);
                actor->SetMotion(2);
            }
        },
        [this] {
            if (StrikerIsFree(GetAction()->actor))
                loadStates.ChangeState(2);
        });
    loadStates.AddState(2);
    loadStates.ChangeState(0);
}

// Both conditions are needed: the step-in may end before the effect player reaches its hit frame,
// or after it. The null test also protects state 1 of the next phase, which starts the player
// unchecked.
bool RepeatedStrikeTask::IsPhase1Done() {
    return effectPlayer != nullptr && effectPlayer->IsHitFrameReached() && loadStates.CurrentKey() == 2;
}

// State 0 casts, state 1 strikes, state 2 waits for the effects and state 3 ends the phase. State
// 1 starts the player made during setup; the strikes then use players of their own.
void RepeatedStrikeTask::BeginPhase2() {
    strikeStates.AddState(
        0,
        [this] {
            StrikerMotion(GetAction()->actor, 1);
            effectTable->PlayActorEffect();
        },
        [this] {
            if (UnitMotionController* motion = StrikerMotionOf(GetAction()->actor))
                motion->Update();
            if (BattleResourceSet::IsPlaybackIdle())
                strikeStates.ChangeState(1);
        });
    strikeStates.AddState(
        1,
        [this] {
            BattleAction& action = RequireAction("RepeatedStrikeTask::BeginPhase2");
            done = false;
            // The side is fixed before the loop starts, because Strike reads it to choose which
            // half of the roster to draw from.
            actorIsParty = IsActorParty();
            roster = &BattleManager::Instance().GetRoster();
            StrikerMotion(action.actor, 2);
            effectPlayer->Start();
            BattleManager::Instance().GetSceneObjects().SetResults(effectPlayer->Results());
            effectTable->PlayMainEffect();
        },
        [this] { UpdateStrikes(); });
    // The wait follows the player the task holds now, the one from the last strike if there was
    // one. No player counts as ended.
    strikeStates.AddState(2, nullptr, [this] {
        if (effectPlayer == nullptr || effectPlayer->IsEnded())
            strikeStates.ChangeState(3);
    });
    strikeStates.AddState(3);
    strikeStates.ChangeState(0);
}

// With the defaults, an interval of 2 s and a limit of 4, the strikes fall a little after 2, 4, 6
// and 8 s. The update after the fourth finds the limit reached and sets done. The timer restarts
// from zero rather than keeping its excess, so strikes never come closer together than the
// interval.
void RepeatedStrikeTask::UpdateStrikes() {
    timer += eng::Time::deltaTime();
    if (strikeCount >= strikeLimit) {
        done = true;
        strikeCount = 0;
        timer = 0.0f;
    } else if (!done && timer > interval) {
        if (Strike()) {
            ++strikeCount;
            ++strikesMade;
            timer = 0.0f;
        } else {
            // Nobody of the other side is able to act: the loop ends without the remaining strikes.
            done = true;
            strikeCount = 0;
            timer = 0.0f;
        }
    }
    // Once done is set no further strike is made, but the state holds until the playback is idle.
    // The same update that sets done may already leave.
    if (done && effectTable != nullptr && BattleResourceSet::IsPlaybackIdle())
        strikeStates.ChangeState(2);
}

// Filtering comes before the draw, so each able unit has one place in the list and a null or
// disabled one cannot be picked. The empty test must precede the draw, which needs at least one
// place to index.
std::vector<BattleUnit*> RepeatedStrikeTask::PickRandomTarget(const std::vector<BattleUnit*>& candidates) {
    std::vector<BattleUnit*> able;
    for (BattleUnit* unit : candidates)
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    if (able.empty())
        return {};
    return {able[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(able.size())))]};
}

// The targets are set first, since the new effect player belongs to this strike and
// ClearTargetMotions reads the targets back from the action. On false nothing has changed: the
// action keeps its former targets and the task its former player.
bool RepeatedStrikeTask::Strike() {
    BattleAction& action = RequireAction("RepeatedStrikeTask::Strike");
    // The strike state normally fills this in; the fallback lets Strike, which is public, be
    // called without it.
    if (roster == nullptr)
        roster = &BattleManager::Instance().GetRoster();
    const std::vector<BattleUnit*> target =
        PickRandomTarget(actorIsParty ? roster->EnemyUnits() : roster->PartyUnits());
    if (target.empty())
        return false;
    action.SetTargets(target);
    CreateEffectPlayer();
    effectPlayer->Start();
    BattleManager::Instance().GetSceneObjects().SetResults(effectPlayer->Results());
    StrikerMotion(action.actor, 0);
    ClearTargetMotions();
    effectPlayer->HandOver();
    return true;
}

void RepeatedStrikeTask::ClearTargetMotions() {
    for (BattleUnit* target : RequireAction("RepeatedStrikeTask::ClearTargetMotions").targets)
        if (target != nullptr && target->GetMotionControl() != nullptr)
            target->GetMotionControl()->SetTypeMotion(false);
}

// State 0 puts the actor back and waits until no motion override is left; state 1 is the end mark.
// An actor without a UnitMotionController passes straight through.
void RepeatedStrikeTask::BeginPhase3() {
    closeStates.AddState(
        0,
        [this] {
            BattleUnit* actor = RequireAction("RepeatedStrikeTask::BeginPhase3").actor;
            if (UnitMotionController* motion = StrikerMotionOf(actor)) {
                // An actor with an action still in the priority queue gets motion 0, any other
                // gets motion 1.
                const bool queued = BattleManager::Instance().GetActionQueue().IsUnitInPriorityQueue(actor);
                actor->SetMotion(queued ? 0 : 1);
                // A foe's animator has no turn-back state: turning it back would leave that motion in force
                // for good and the close waiting on it; a foe steps back, whose end stands it.
                if (actor->IsPartyUnit()) {
                    motion->SetTurned(false);
                    motion->SetStanceA(false);
                }
            }
        },
        [this] {
            if (StrikerIsFree(GetAction()->actor))
                closeStates.ChangeState(1);
        });
    closeStates.AddState(1);
    closeStates.ChangeState(0);
}

// The player is checked before any motion is touched, so a throw leaves the actor and the targets
// as they were.
void RepeatedStrikeTask::FinishEffects() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("RepeatedStrikeTask::FinishEffects: the task has no effect player");
    StrikerMotion(RequireAction("RepeatedStrikeTask::FinishEffects").actor, 0);
    ClearTargetMotions();
    effectPlayer->HandOver();
}

}  // namespace game
