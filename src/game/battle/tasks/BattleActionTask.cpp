/*
 * Plays one battle action in three phases, each a state machine whose steps a derived task can
 * override one by one. Phase 1 settles the targets, loads the effects and steps the actor forward;
 * phase 2 plays the cast, the effect or the targets' reaction, the hit and its trailing effects;
 * phase 3 returns the units to rest. Steps move on when playback is idle, a timer has run or the
 * effect player reports progress, and several share the elapsed timer, which the entering step has
 * to clear. The hit step may open phase 3 early, while phase 2 is still running.
 */
#include "game/battle/tasks/BattleActionTask.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/UnitEffectDirector.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kVariantSix = 6;
constexpr int kIdColumn = 0;
constexpr int kKindColumn = 4;
constexpr int kReactionColumn = 27;
constexpr std::int32_t kUnaffectedResult = 2;
constexpr float kHitWaitSeconds = 0.5f;
constexpr float kEarlyCloseSeconds = 0.7f;
constexpr float kReactSeconds = 1.0f;
constexpr std::int32_t kReturnGaugeKind = 638;

std::int32_t CommandColumn(const BattleAction& action, int column) {
    const MasterRecord* command = action.GetFirstCommand();
    return command == nullptr ? 0 : command->GetInt(column);
}

// The fixed motion types of some commands in build variant 6.
std::int32_t CommandMotionType(std::int32_t commandId, bool* found) {
    *found = true;
    // found tells a listed command from an unlisted one, since 0 is itself a usable motion type:
    // 340 gives 9, while 341 gives 0 with found false and the caller falls back to the reaction
    // column.
    switch (commandId) {
        case 340:
            return 9;
        case 58:
            return 8;
        case 132:
            return 13;
        case 133:
            return 14;
        case 228:
            return 10;
        case 233:
            return 11;
        case 239:
            return 12;
        default:
            *found = false;
            return 0;
    }
}

}  // namespace

// The task's effect plays: a loaded effect goes to the battle's effect launcher with the action, mirrored as
// the action's sides require. An effect whose object did not load, or a battle without a launcher, shows
// nothing.
void BattleActionTask::PlayOnTheBattlesLauncher(const BattleAction* action,
                                                const BattleResourceSet::Effect& effect, bool mirrored) {
    BattleEffectLauncher* launcher = BattleManager::Instance().GetEffectLauncher();
    eng::GameObject* object = effect.Object();
    if (launcher == nullptr || action == nullptr || object == nullptr)
        return;
    const BattleEffectLauncher::EffectData data{effect.record, eng::Ref<eng::GameObject>(object)};
    // The launcher keeps the action to read its units while the effect plays; it does not change it.
    launcher->SetupFromAction(const_cast<BattleAction*>(action), &data);
    launcher->PlayWithFlip(mirrored ? 1 : 0);
}

BattleActionTask::BattleActionTask() : effectTable(std::make_unique<BattleResourceSet>()) {
    // The table's plays reach the battle's launcher through this hook; it is set in the
    // constructor, before the load step prepares anything.
    effectTable->player = PlayOnTheBattlesLauncher;
}

BattleActionTask::~BattleActionTask() = default;

// Null covers three cases: no unit, no motion control, or a control of another class. Moves only
// tests that a control exists, so a unit can pass Moves and still give null here.
UnitMotionController* BattleActionTask::MotionOf(BattleUnit* unit) {
    return unit == nullptr ? nullptr : dynamic_cast<UnitMotionController*>(unit->GetMotionControl());
}

bool BattleActionTask::Moves(const BattleUnit* unit) {
    return unit != nullptr && unit->GetMotionControl() != nullptr;
}

ActorStateMachineBase* BattleActionTask::ActorOf(BattleUnit* unit) {
    const UnitMotionController* motion = MotionOf(unit);
    return motion == nullptr ? nullptr : motion->GetActorStateMachine();
}

void BattleActionTask::TurnToAct(BattleUnit* unit) {
    if (Moves(unit))
        unit->SetMotionMode(1);
}

void BattleActionTask::TurnBackAndStand(BattleUnit* unit) {
    if (!Moves(unit))
        return;
    unit->SetMotionMode(0);
    unit->TrySetMotionValue(0);
}

bool BattleActionTask::HasNoMotionInForce(BattleUnit* unit) {
    const UnitMotionController* motion = MotionOf(unit);
    return motion == nullptr || motion->GetMotionOverride() == 0;
}

// A unit without a controller or state machine counts as able to proceed, so waits built on this
// do not hang on it.
bool BattleActionTask::ActorCanProceed(BattleUnit* unit) {
    const UnitMotionController* motion = MotionOf(unit);
    ActorStateMachineBase* machine = motion == nullptr ? nullptr : motion->GetActorStateMachine();
    return machine == nullptr || machine->CanProceed();
}

BattleUnitView* BattleActionTask::ViewOf(const BattleUnit* unit) {
    auto* object = unit == nullptr ? nullptr : dynamic_cast<eng::GameObject*>(unit->GetView().get());
    return object == nullptr ? nullptr : object->GetComponent<BattleUnitView>();
}

// --- phase 1 --------------------------------------------------------------------------------------------

void BattleActionTask::SetupPhaseStates() {
    // The targets are settled when the action starts: those chosen when it was queued may have fallen.
    BattleAction& played = RequireAction("BattleActionTask::SetupPhaseStates");
    // Targets come first because later steps, such as the hit and the branch after the effect,
    // read the settled lists.
    BattleActionFactory::ResolveTargets(played);
    // The actor's effect director plays the effect its command has (most commands have none).
    UnitEffectDirector::StartCommandEffect(played.actor, played.GetFirstCommand());
    // OnPhaseStatesReady calls Start on the player without a null test, so the player has to be
    // created before it.
    CreateEffectPlayer();
    phase1States.AddState(
        0, [this] { OnLoadEnter(); }, [this] { OnLoadUpdate(); });
    phase1States.AddState(
        1, [this] { OnWaitEnter(); }, [this] { OnWaitUpdate(); });
    phase1States.AddState(
        2, [this] { OnStepInEnter(); }, [this] { OnStepInUpdate(); });
    phase1States.AddState(3);
    OnPhaseStatesReady();
    phase1States.ChangeState(0);
}

void BattleActionTask::UpdatePhase1() {
    phase1States.Update();
}

// Two things must meet, in either order: the step-in has ended and the effect player has reached
// its hit frame. Without an effect player the phase does not end.
bool BattleActionTask::IsPhase1Done() {
    return effectPlayer != nullptr && effectPlayer->IsHitFrameReached() && phase1States.CurrentKey() == 3;
}

void BattleActionTask::OnLoadEnter() {
    effectTable->Prepare(RequireAction("BattleActionTask::OnLoadEnter"));
}

void BattleActionTask::OnLoadUpdate() {
    if (effectTable->AllLoaded())
        phase1States.ChangeState(1);
}

void BattleActionTask::OnWaitUpdate() {
    if (BattleResourceSet::IsPlaybackIdle())
        phase1States.ChangeState(2);
}

void BattleActionTask::OnStepInEnter() {
    BattleUnit* actor = RequireAction("BattleActionTask::OnStepInEnter").actor;
    if (!Moves(actor))
        return;
    actor->SetMotionMode(1);
    actor->SetMotion(2);
}

// The step-in is over once the controller has no motion override left; an actor without a
// controller passes in the first update.
void BattleActionTask::OnStepInUpdate() {
    const UnitMotionController* motion = MotionOf(GetAction()->actor);
    if (motion == nullptr || motion->GetMotionOverride() == 0)
        phase1States.ChangeState(3);
}

void BattleActionTask::OnPhaseStatesReady() {
    effectPlayer->Start();
}

// --- phase 2 --------------------------------------------------------------------------------------------

void BattleActionTask::BeginPhase2() {
    // The numbers are not the running order. The usual path is 0, then 1 or 2, then 3, 5, 4, 6 and
    // 7; the follow step (5) comes before the after step (4).
    phase2States.AddState(
        0, [this] { OnCastEnter(); }, [this] { OnCastUpdate(); });
    phase2States.AddState(
        1, [this] { OnEffectEnter(); }, [this] { OnEffectUpdate(); });
    phase2States.AddState(
        2, [this] { OnReactEnter(); }, [this] { OnReactUpdate(); });
    phase2States.AddState(
        3, [this] { OnHitEnter(); }, [this] { OnHitUpdate(); });
    phase2States.AddState(
        5, [this] { OnFollowEnter(); }, [this] { OnFollowUpdate(); });
    phase2States.AddState(
        4, [this] { OnAfterEnter(); }, [this] { OnAfterUpdate(); });
    phase2States.AddState(6, nullptr, [this] { OnEndWaitUpdate(); });
    phase2States.AddState(7);
    phase2States.ChangeState(0);
}

void BattleActionTask::UpdatePhase2() {
    phase2States.Update();
}

bool BattleActionTask::IsPhase2Done() {
    return phase2States.CurrentKey() == 7;
}

// With no targets and alwaysHit unset the phase jumps to 7, passing over the hit, its trailing
// effects and the wait for the effect player; otherwise the hit step follows.
std::int32_t BattleActionTask::AfterEffectState() const {
    return !alwaysHit && GetAction()->targets.empty() ? 7 : 3;
}

void BattleActionTask::OnCastEnter() {
    BattleAction& action = RequireAction("BattleActionTask::OnCastEnter");
    if (Moves(action.actor))
        action.actor->PlayMotionDirect(1);
    effectTable->PlayActorEffect();
}

void BattleActionTask::OnCastUpdate() {
    if (BattleResourceSet::IsPlaybackIdle())
        phase2States.ChangeState(GetAction()->secondaryTargets.empty() ? 1 : 2);
}

void BattleActionTask::OnEffectEnter() {
    effectTable->PlayMainEffect();
}

void BattleActionTask::OnEffectUpdate() {
    if (!BattleResourceSet::IsPlaybackIdle())
        return;
    hitShown = true;
    phase2States.ChangeState(AfterEffectState());
}

// GetCoverMark calls UseUpItem on the view, so it is asked once per target on entry and not from
// the update. The mark comes before the motion test, so a target without a motion control is not
// left out.
void BattleActionTask::OnReactEnter() {
    elapsed = 0.0f;
    for (BattleUnit* target : RequireAction("BattleActionTask::OnReactEnter").targets) {
        if (target == nullptr)
            continue;
        ShowTargetMark(*target, GetCoverMark(*target));
        if (!Moves(target))
            continue;
        if (UnitMotionController* motion = MotionOf(target))
            motion->SetKind(8);
        target->PlayMotionDirect(2);
        target->SetMotionMode(1);
    }
}

void BattleActionTask::OnReactUpdate() {
    if (effectTable != nullptr) {
        // The comparison is strict on the sum: with frames of 0.25 s the total is exactly 1.0
        // after four frames and still waits, and the fifth frame goes on.
        elapsed += eng::Time::deltaTime();
        if (elapsed <= kReactSeconds)
            return;
    }
    for (BattleUnit* target : GetAction()->targets) {
        if (!Moves(target))
            continue;
        target->PlayMotionDirect(0);
        target->SetMotionMode(0);
    }
    hitShown = true;
    phase2States.ChangeState(AfterEffectState());
}

// The preparation runs first: it clears the timers and starts the main effect, and the results
// then set the targets' motions. AttackTask overrides both steps to spread this over its strikes.
void BattleActionTask::OnHitEnter() {
    OnBeforeHit();
    ApplyResults();
}

void BattleActionTask::OnBeforeHit() {
    elapsed = 0.0f;
    actorWait = 0.0f;
    BattleAction& action = RequireAction("BattleActionTask::OnBeforeHit");
    if (Moves(action.actor))
        action.actor->PlayMotionDirect(2);
    // The command that keeps its targets' gauge texts over the hit: up to ten, empty for a target without a
    // view.
    savedTargetTexts.fill(std::string());
    // Texts are stored by target position, and the restore in OnHitUpdate uses the same positions,
    // so the target list must keep its order during the hit; targets past the array's size are
    // left alone.
    if (CommandColumn(action, kIdColumn) == kSavedTextCommand)
        for (std::size_t i = 0; i < action.targets.size() && i < savedTargetTexts.size(); ++i)
            if (const BattleUnitView* view = ViewOf(action.targets[i]))
                savedTargetTexts[i] = view->gaugeText;
    effectTable->PlayMainEffect();
}

void BattleActionTask::OnHitUpdate() {
    BattleAction& action = RequireAction("BattleActionTask::OnHitUpdate");
    if (BattleRules::Current().ClosesEarly(action.GetFirstCommand(), action.targets)) {
        // The two timers count in turn: elapsed only advances once hitElapsed has reached 0.7.
        // With both starting at 0 and frames of 0.25 s, hitElapsed passes on the third frame,
        // where elapsed becomes 0.25; elapsed exceeds 0.5 on the fifth, so the step lasts 1.25 s
        // if playback is idle.
        hitElapsed += eng::Time::deltaTime();
        if (!phase3Begun) {
            for (BattleUnit* target : action.targets)
                if (UnitMotionController* motion = MotionOf(target))
                    motion->ForwardToActor(1);
            // BeginPhase3 returns at once when phase3Begun is set, so the flag has to be raised
            // after the call. Once raised, it keeps a later call from adding the states again and
            // restarting the close.
            BeginPhase3();
            phase3Begun = true;
        }
        if (hitElapsed >= kEarlyCloseSeconds) {
            for (BattleUnit* target : action.targets)
                if (UnitMotionController* motion = MotionOf(target))
                    motion->ForwardToActor(0);
            if (IsHitTimeReached())
                phase2States.ChangeState(5);
        }
    } else if (IsHitTimeReached() && HasActorFinished()) {
        if (CommandColumn(action, kIdColumn) == kSavedTextCommand)
            for (std::size_t i = 0; i < action.targets.size() && i < savedTargetTexts.size(); ++i)
                if (BattleUnitView* view = ViewOf(action.targets[i]))
                    view->gaugeText = savedTargetTexts[i];
        phase2States.ChangeState(5);
    }
    if (effectPlayer != nullptr)
        effectPlayer->Close();
}

bool BattleActionTask::IsHitTimeReached() {
    // Each call advances the timer, so it must be called once a frame; a second call would shorten
    // the wait.
    elapsed += eng::Time::deltaTime();
    return elapsed > kHitWaitSeconds && BattleResourceSet::IsPlaybackIdle();
}

bool BattleActionTask::HasActorFinished() {
    BattleUnit* actor = RequireAction("BattleActionTask::HasActorFinished").actor;
    // A held motion (the escape run, which keeps the unit where it ends) is kept on purpose: nothing to wait
    // for.
    const UnitMotionController* motion = MotionOf(actor);
    if (motion == nullptr || motion->IsHeld() || ActorCanProceed(actor))
        return true;
    // actorWait counts only the frames in which this line is reached: OnHitUpdate asks after the
    // hit time has passed, so the limit starts then and not with the hit.
    actorWait += eng::Time::deltaTime();
    if (actorWait < kActorWaitLimitSeconds)
        return false;
    eng::Debug::LogWarningFormat(
        "BattleActionTask: the actor's motion still runs after {} s; the action goes on",
        kActorWaitLimitSeconds);
    return true;
}

void BattleActionTask::OnFollowEnter() {
    effectTable->PlayTailEffect();
}

void BattleActionTask::OnFollowUpdate() {
    if (BattleResourceSet::IsPlaybackIdle())
        phase2States.ChangeState(4);
}

void BattleActionTask::OnAfterEnter() {
    effectTable->PlayKindEffect();
}

void BattleActionTask::OnAfterUpdate() {
    if (BattleResourceSet::IsPlaybackIdle())
        phase2States.ChangeState(6);
}

void BattleActionTask::OnEndWaitUpdate() {
    // The trailing effects may be over while the effect player is still running; phase 2 ends only
    // when the player has ended, or at once when there is none.
    if (effectPlayer == nullptr || effectPlayer->IsEnded())
        phase2States.ChangeState(7);
}

// --- the result step ------------------------------------------------------------------------------------

std::array<float, 2> BattleActionTask::GatheringOffset(std::int32_t index) {
    constexpr float kStep = 8.0f;
    // Integer division pairs the units: each pair stands 8 further out, the even index with
    // negative y and the odd one with positive. Index 0 gives (8, -8), 1 gives (8, 8), 2 gives
    // (16, -16) and 3 gives (16, 16).
    const float d = static_cast<float>(index / 2) * kStep + kStep;
    return {d, index % 2 == 0 ? -d : d};
}

namespace {

// The unit's view object moved to the position; nothing for a unit without a view object.
void PlaceView(const BattleUnit& unit, const eng::Vector3& at) {
    if (auto* view = dynamic_cast<eng::GameObject*>(unit.GetView().get()))
        view->transform()->set_position(at);
}

}  // namespace

void BattleActionTask::PlaceGathering(const BattleAction& action, BattleUnit& target,
                                      const eng::Vector3& at) {
    PlaceView(target, at);
    for (std::size_t j = 0; j < action.extraUnits.size(); ++j) {
        BattleUnit* extra = action.extraUnits[j];
        if (extra == nullptr)
            continue;
        // The offset follows the list position, so an empty entry leaves its place open. With
        // several targets the extra units are placed again at the same spots.
        const std::array<float, 2> offset = GatheringOffset(static_cast<std::int32_t>(j));
        PlaceView(*extra, eng::Vector3(at.x + offset[0], at.y + offset[1], at.z));
        if (extra->GetMotionControl() != nullptr) {
            extra->SetMotionType(kGatheringMotion);
            extra->GetMotionControl()->SetTypeMotion(true);
        }
    }
}

// Turns each target's result into a motion type. The cases are tried in order: gathering,
// unaffected, barrier, guard, the command's fixed motion in variant 6, then the reaction column;
// the first that fits wins. It can run more than once for an action, since AttackTask calls it for
// each strike, and the marks are then requested again.
void BattleActionTask::ApplyResults() {
    BattleAction& action = RequireAction("BattleActionTask::ApplyResults");
    const MasterRecord* command = action.GetFirstCommand();
    ResultMap* results = GetEffectResults();
    // Without a command or results the targets keep the motion types they had.
    if (command == nullptr || results == nullptr || results->empty())
        return;
    const bool variantSix = ConfigManager::GetVariantId() == kVariantSix;
    const BattleSeams& seams = BattleSeams::Current();
    const auto* gathering = dynamic_cast<const eng::GameObject*>(action.gatheringPoint.get());
    for (BattleUnit* target : action.targets) {
        if (target == nullptr)
            continue;
        const auto found = results->find(target);
        // A target missing from the results reads as kind 0 and so goes on to the affected cases,
        // not to the unaffected one.
        const std::int32_t kind =
            found == results->end() || found->second == nullptr ? 0 : found->second->GetKind();
        std::int32_t motionType = 0;
        if (gathering != nullptr) {
            PlaceGathering(action, *target, gathering->transform()->position());
            motionType = kGatheringMotion;
        } else if (kind == kUnaffectedResult) {
            if (ShouldSkipTarget(*target))
                continue;
            if (variantSix && BattleUtility::IsAffectedByEffect1(target->GetParameters(), command)) {
                OnTargetAffected(*target, GetConstantMark());
                motionType = 5;
            } else {
                OnTargetUnaffected(*target);
                motionType = 3;
            }
        } else {
            constexpr std::int32_t kBarrierEffect = 1;
            const std::int32_t guard = GetGuardMark(*target);
            bool fixed = false;
            const std::int32_t commandType = CommandMotionType(command->GetInt(kIdColumn), &fixed);
            // The barrier's absorbed flag comes with the battle-wide effects; an active barrier counts here.
            if (seams.isEffectActive && seams.isEffectActive(kBarrierEffect) && seams.isUnitInEffect &&
                target->GetParameters() != nullptr &&
                seams.isUnitInEffect(kBarrierEffect, *target->GetParameters())) {
                OnTargetAffected(*target, GetConstantMark());
                motionType = 5;
            } else if (guard != 0) {
                OnTargetAffected(*target, guard);
                motionType = 6;
            } else if (variantSix && fixed) {
                motionType = commandType;
            } else {
                const std::int32_t reaction = command->GetInt(kReactionColumn);
                // The column's 1 and 2 swap: reaction 1 gives motion type 2, reaction 2 gives type
                // 1, and other values give 0.
                motionType = reaction == 1 ? 2 : reaction == 2 ? 1 : 0;
            }
        }
        if (target->GetMotionControl() != nullptr) {
            // The type is set before the type motion is switched on; OnCloseEnter switches it off
            // again.
            target->SetMotionType(motionType);
            target->GetMotionControl()->SetTypeMotion(true);
        }
    }
}

void BattleActionTask::ShowTargetMark(BattleUnit& unit, std::int32_t mark) {
    if (UnitReactionPlayer* player = UnitReactionPlayer::Of(unit))
        player->PlaySecond(mark);
}

void BattleActionTask::OnTargetAffected(BattleUnit& unit, std::int32_t mark) {
    if (UnitReactionPlayer* player = UnitReactionPlayer::Of(unit))
        player->PlayFirst(mark);
}

void BattleActionTask::OnTargetUnaffected(BattleUnit& unit) {
    if (UnitReactionPlayer* player = UnitReactionPlayer::Of(unit))
        player->PlayNoEffect();
}

std::int32_t BattleActionTask::GetGuardMark(BattleUnit& unit) {
    const BattleUnitView* view = ViewOf(&unit);
    return view != nullptr && view->HasActiveItem(BattleUnitView::ItemKind::kGuard) ? kGuardMark : 0;
}

std::int32_t BattleActionTask::GetCoverMark(BattleUnit& unit) {
    BattleUnitView* view = ViewOf(&unit);
    return view != nullptr && view->UseUpItem(BattleUnitView::ItemKind::kCover, unit.IsPartyUnit())
               ? kCoverMark
               : 0;
}

std::int32_t BattleActionTask::GetConstantMark() {
    return GameConstants::GetInt(kConstantMarkKey);
}

bool BattleActionTask::HasWaitedOneSecond() {
    // Counts on the shared elapsed timer, so the step that uses it has to clear elapsed on entry,
    // or time left from an earlier step cuts the second short.
    elapsed += eng::Time::deltaTime();
    return elapsed > 1.0f;
}

// --- phase 3 --------------------------------------------------------------------------------------------

void BattleActionTask::BeginPhase3() {
    // OnHitUpdate may have begun the phase during the hit; its states are then already set up, and
    // this call must leave them as they are.
    if (phase3Begun)
        return;
    pendingFlag = false;
    // Arms CloseCommand1392 for one pass: the first UpdatePhase3 clears it again.
    closePending = true;
    phase3States.AddState(
        0, [this] { OnCloseEnter(); }, [this] { OnCloseUpdate(); });
    phase3States.AddState(
        1, [this] { OnReturnEnter(); }, [this] { OnReturnUpdate(); });
    phase3States.AddState(2, [this] { OnFinishEnter(); });
    phase3States.ChangeState(0);
}

void BattleActionTask::UpdatePhase3() {
    // Closing the battle message on a key press while the variant holds it for the effect comes with the
    // battle windows.
    phase3States.Update();
    CloseCommand1392();
}

bool BattleActionTask::IsPhase3Done() {
    return phase3States.CurrentKey() == 2;
}

// Takes back what the action set: the actor's pose and the type motion of targets and extra units.
// An action whose close the rules handle gets no HandOver here.
void BattleActionTask::OnCloseEnter() {
    BattleAction& action = RequireAction("BattleActionTask::OnCloseEnter");
    BattleUnit* actor = action.actor;
    if (Moves(actor))
        actor->PlayMotionDirect(0);
    for (BattleUnit* target : action.targets)
        if (target != nullptr && target->GetMotionControl() != nullptr)
            target->GetMotionControl()->SetTypeMotion(false);
    for (BattleUnit* extra : action.extraUnits)
        if (extra != nullptr && extra->GetMotionControl() != nullptr)
            extra->GetMotionControl()->SetTypeMotion(false);
    if (Moves(actor) && !(ConfigManager::GetVariantId() == kVariantSix && IsSpecialKindTask())) {
        constexpr std::int32_t kBattleActionTaskReplayed = 3;
        const bool queued = BattleManager::Instance().GetActionQueue().IsUnitInPriorityQueue(actor);
        // Motion 0 is for an actor waiting in the priority queue with an action that is not a
        // replay; the others get 1. A queued actor whose action has mode 3 therefore gets 1.
        actor->SetMotion(queued && action.modeValue != kBattleActionTaskReplayed ? 0 : 1);
        actor->TrySetMotionValue(0);
    }
    if (!BattleRules::Current().HandlesActionClose(action) && effectPlayer != nullptr)
        effectPlayer->HandOver();
}

void BattleActionTask::OnCloseUpdate() {
    if (effectPlayer != nullptr && !effectPlayer->IsFinished())
        return;
    BattleRules::Current().AfterActionTask(RequireAction("BattleActionTask::OnCloseUpdate"));
    phase3States.ChangeState(1);
}

void BattleActionTask::OnReturnEnter() {
    BattleAction& action = RequireAction("BattleActionTask::OnReturnEnter");
    TurnBackAndStand(action.actor);
    NotifyConditionBehaviours();
    if (CommandColumn(action, kKindColumn) == kReturnGaugeKind && IsActorParty())
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->SetGauge(*action.actor, 0.0f);
}

void BattleActionTask::OnReturnUpdate() {
    if (IsActorSettled())
        phase3States.ChangeState(2);
}

bool BattleActionTask::IsActorSettled() {
    // Tolerates a task without an action, unlike the steps that use RequireAction: no action,
    // actor or controller counts as settled.
    const UnitMotionController* motion = MotionOf(GetAction() == nullptr ? nullptr : GetAction()->actor);
    return motion == nullptr || motion->GetMotionOverride() == 0;
}

void BattleActionTask::CloseCommand1392() {
    BattleAction& action = RequireAction("BattleActionTask::CloseCommand1392");
    if (!action.targets.empty() && closePending && CommandColumn(action, kIdColumn) == kClosingCommand)
        for (BattleUnit* target : action.targets) {
            UnitMotionController* motion = MotionOf(target);
            if (motion != nullptr && motion->GetSpecialMotion() == 0)
                motion->SetTypeMotion(false);
        }
    // Cleared whether or not the command matched, so the check is made only in the first update
    // after phase 3 begins.
    closePending = false;
}

}  // namespace game
