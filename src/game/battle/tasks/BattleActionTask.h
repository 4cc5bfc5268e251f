#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

class ActorStateMachineBase;
class BattleUnit;
class BattleUnitView;
class UnitMotionController;

// The common base of the ordinary command tasks: each phase is a keyed state machine whose states call the
// virtual operations below, which the command tasks override.
//   phase 1: 0 load the effects, 1 wait for the playback, 2 the actor steps in, 3 ready (done once the effect
//            player's hit frame came too);
//   phase 2: 0 cast, then 1 effect or (with second targets) 2 react, then 3 hit, 5 follow, 4 after, 6 wait
//            for the effects' end, 7 done; 1 and 2 go straight to 7 when there is nothing to hit;
//   phase 3: 0 close (the effects finish), 1 return, 2 finished.
// Main thread only.
class BattleActionTask : public BattleTaskBase {
public:
    // The command whose targets' gauge texts are saved over the hit, and the command whose end clears the
    // targets' type motion.
    static constexpr std::int32_t kSavedTextCommand = 372;
    static constexpr std::int32_t kClosingCommand = 1392;
    // The marks of an active guard item and of a cover item used up on the target's view.
    static constexpr std::int32_t kGuardMark = 86;
    static constexpr std::int32_t kCoverMark = 131;
    // The game-constant key of the mark shown when a result was absorbed or guarded by effect 1.
    static constexpr const char* kConstantMarkKey = "EffectGuardMark";

    BattleActionTask();
    ~BattleActionTask() override;

    void SetupPhaseStates() override;
    void UpdatePhase1() override;
    bool IsPhase1Done() override;
    void BeginPhase2() override;
    void UpdatePhase2() override;
    bool IsPhase2Done() override;
    void BeginPhase3() override;
    void UpdatePhase3() override;
    bool IsPhase3Done() override;

    // The per-target result step: reactions and motion types by each target's result.
    void ApplyResults();
    // Hands the first command to every condition behaviour of the actor (none carry one yet).
    void NotifyConditionBehaviours() {}
    void ShowTargetMark(BattleUnit& unit, std::int32_t mark);
    std::int32_t GetGuardMark(BattleUnit& unit);
    std::int32_t GetCoverMark(BattleUnit& unit);
    static std::int32_t GetConstantMark();
    void CloseCommand1392();
    bool IsSkipRequested() const { return BattleResourceSet::IsPlaybackIdle(); }
    bool HasWaitedOneSecond();
    void ChangePhase1State(std::int32_t key) { phase1States.ChangeState(key); }
    void ChangePhase2State(std::int32_t key) { phase2States.ChangeState(key); }
    void ChangePhase3State(std::int32_t key) { phase3States.ChangeState(key); }
    // The strike hook of the strike loops: nothing here (the variant's weapon marking needs the unit views'
    // hand entries).
    virtual void OnStrike() {}

    // The offset of extra unit j around a gathering point: x + d and y - d (even j) or y + d (odd j), d being
    // 8 more for every pair.
    static std::array<float, 2> GatheringOffset(std::int32_t index);
    // The motion type of a unit placed at a gathering point.
    static constexpr std::int32_t kGatheringMotion = 4;
    // The gathering layout: the target's view at the point, the action's extra units about it by
    // GatheringOffset, each extra with the gathering motion.
    static void PlaceGathering(const BattleAction& action, BattleUnit& target, const eng::Vector3& at);

    // The tasks' effect plays: a loaded effect goes to the battle's effect launcher with the action, mirrored
    // as the action's sides require. An effect whose object did not load, or a battle without a launcher,
    // shows nothing.
    static void PlayOnTheBattlesLauncher(const BattleAction* action, const BattleResourceSet::Effect& effect,
                                         bool mirrored);

    std::int32_t Phase1State() const { return phase1States.CurrentKey(); }
    std::int32_t Phase2State() const { return phase2States.CurrentKey(); }
    // The longest the hit step waits for the actor's own motion.
    static constexpr float kActorWaitLimitSeconds = 5.0f;
    std::int32_t Phase3State() const { return phase3States.CurrentKey(); }

    float elapsed = 0.0f;
    float hitElapsed = 0.0f;
    // The seconds the hit step has waited for the actor to finish its motion (bounded by
    // kActorWaitLimitSeconds).
    float actorWait = 0.0f;
    std::unique_ptr<BattleResourceSet> effectTable;
    StateMachine<std::int32_t> phase1States;
    StateMachine<std::int32_t> phase2States;
    StateMachine<std::int32_t> phase3States;
    bool closePending = false;
    std::array<std::string, 10> savedTargetTexts;

protected:
    virtual void OnLoadEnter();
    virtual void OnLoadUpdate();
    virtual void OnWaitEnter() {}
    virtual void OnWaitUpdate();
    virtual void OnStepInEnter();
    virtual void OnStepInUpdate();
    virtual void OnCastEnter();
    virtual void OnCastUpdate();
    virtual void OnReturnEnter();
    virtual void OnReturnUpdate();
    virtual bool IsActorSettled();
    virtual void OnFinishEnter() {}
    virtual void OnHitEnter();
    virtual void OnBeforeHit();
    virtual void OnHitUpdate();
    virtual void OnEffectEnter();
    virtual void OnEffectUpdate();
    virtual void OnFollowEnter();
    virtual void OnFollowUpdate();
    virtual void OnReactEnter();
    virtual void OnAfterEnter();
    virtual void OnAfterUpdate();
    virtual void OnCloseEnter();
    virtual void OnCloseUpdate();
    virtual void OnPhaseStatesReady();
    virtual bool ShouldSkipTarget(BattleUnit& /*unit*/) { return false; }
    virtual void OnTargetUnaffected(BattleUnit& unit);
    virtual void OnTargetAffected(BattleUnit& unit, std::int32_t mark);
    virtual bool IsHitTimeReached();
    // The hit step ends only once the actor's own motion is over, so the end phase's move home never cuts a
    // strike short (a held motion, the escape run, counts as over); an actor that never finishes is given up
    // after kActorWaitLimitSeconds with a warning.
    bool HasActorFinished();
    // Whether the task is the special-kind task, whose close keeps the actor's closing motion to itself.
    virtual bool IsSpecialKindTask() const { return false; }

    void OnReactUpdate();
    void OnEndWaitUpdate();

    static UnitMotionController* MotionOf(BattleUnit* unit);
    // Whether the unit shows its motions: units without a motion controller (no view yet) stay as they are.
    static bool Moves(const BattleUnit* unit);
    // The unit's actor state machine; null without a motion controller or actor.
    static ActorStateMachineBase* ActorOf(BattleUnit* unit);
    // The unit turns to act (motion mode 1), or turns back and stands (motion mode 0 and motion value 0);
    // nothing for a unit that does not move.
    static void TurnToAct(BattleUnit* unit);
    static void TurnBackAndStand(BattleUnit* unit);
    // Whether the unit's motion controller has no explicit motion in force (true without one).
    static bool HasNoMotionInForce(BattleUnit* unit);
    // The unit's actor lets an action go on (ActorStateMachineBase::CanProceed: a strike's hop back or a
    // throw's return is over); a unit without a motion controller or actor always does.
    static bool ActorCanProceed(BattleUnit* unit);
    // The unit's view component; null without a view object or one that is no BattleUnitView.
    static BattleUnitView* ViewOf(const BattleUnit* unit);

    // 7 when nothing is hit (alwaysHit clear and no targets), else 3.
    std::int32_t AfterEffectState() const;

private:
    void PlaceAtGathering(BattleUnit& unit, float x, float y, float z);
};

}  // namespace game
