/*
 * Runs a weapon attack by giving the base task's hit stage a small state machine of its own, so
 * that one action can land several strikes. Phase 1 adds a wait for the hand sprites; phase 2 then
 * reaches the hit stage, which builds the strike loop and drives it from the hit update. A strike
 * either hits at once or leaves its hand in pendingHand_ for the actor's animation, and whichever
 * of the animation or the loop comes first consumes it. The elapsed timer restarts at each strike,
 * and the loop's end moves phase 2 straight to state 6.
 */
#include "game/battle/tasks/AttackTask.h"

#include <functional>

#include "engine/core/Time.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/PresentationRoutines.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {
namespace {

constexpr int kAttackIdColumn = 0;
constexpr float kAttackHitSeconds = 0.5f;
constexpr float kRangedHitSeconds = 1.0f;
constexpr std::int32_t kFlashResult = 1;

std::int32_t CommandIdOf(const BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    return command == nullptr ? 0 : command->GetInt(kAttackIdColumn);
}

// Loads the hand sprite (every frame until it is); answers whether it is loaded.
bool HandLoaded(BattleWeaponSprite* hand) {
    // A hand without a sprite counts as loaded, so a missing one cannot hold up the load step.
    if (hand == nullptr || hand->IsLoaded())
        return true;
    hand->PollLoading();
    return hand->IsLoaded();
}

}  // namespace

std::array<std::string, 2>& AttackTask::RangedWeaponTexts() {
    static std::array<std::string, 2> texts{"bow", "gun"};
    return texts;
}

bool AttackTask::IsChained() const {
    return RequireAction("AttackTask::IsChained").followUpMode > 1;
}

bool AttackTask::HitsFromAnimation() const {
    const std::int32_t command = CommandIdOf(RequireAction("AttackTask::HitsFromAnimation"));
    return IsActorParty() && (command == kAnimatedHitCommand || command == kAnimatedHitCommandB);
}

bool AttackTask::IsRangedWeapon() const {
    const BattleAction& action = RequireAction("AttackTask::IsRangedWeapon");
    if (!IsActorParty() || action.attackHand == 0)
        return false;
    const OwnedCharacter* character = action.actor->GetCharacter();
    const std::int32_t slot = action.attackHand == 1 ? 1 : 2;
    if (character == nullptr || !character->Equipment().contains(slot) ||
        character->Equipment().at(slot) == nullptr)
        return false;
    const std::string key = character->Equipment().at(slot)->GetNameKey();
    // The match is a case-sensitive substring search: a key such as longbow_01 matches bow. Empty
    // texts are passed over because find would locate them in any key and make each weapon ranged.
    for (const std::string& text : RangedWeaponTexts())
        if (!text.empty() && key.find(text) != std::string::npos)
            return true;
    return false;
}

// --- phase 1 --------------------------------------------------------------------------------------------

void AttackTask::SetupPhaseStates() {
    rangedWeapon = IsRangedWeapon();
    BattleActionTask::SetupPhaseStates();
    BattleAction& action = RequireAction("AttackTask::SetupPhaseStates");
    if (CommandIdOf(action) != kAnimatedHitCommandB &&
        !BattleRules::Current().HoldsWeaponFollowUps(action.actor))
        TriggerWeaponProc();
    if (IsActorParty())
        handViews = dynamic_cast<PartyUnitView*>(ViewOf(action.actor));
}

void AttackTask::OnLoadUpdate() {
    if (handViews != nullptr) {
        // Both hands are polled before either answer is tested; joining the calls with a
        // short-circuiting "and" would hold back the second sprite's polling until the first had
        // loaded.
        const bool first = HandLoaded(handViews->firstHand.get());
        const bool second = HandLoaded(handViews->secondHand.get());
        if (!first || !second)
            return;
    }
    BattleActionTask::OnLoadUpdate();
}

void AttackTask::OnWaitUpdate() {
    if (IsChained())
        ChangePhase1State(2);
    else
        BattleActionTask::OnWaitUpdate();
}

void AttackTask::OnStepInEnter() {
    handFlag = GetHandFlag();
    // The base step out first: its explicit motion is what ends the one the actor still holds (the battle
    // start's), which the step-in waits for; then the hand's pose.
    BattleActionTask::OnStepInEnter();
    PlayMotion(RequireAction("AttackTask::OnStepInEnter").actor, GetStrikeHand() == 1 ? 1 : 3);
}

// --- phase 2 --------------------------------------------------------------------------------------------

void AttackTask::OnCastUpdate() {
    if (IsChained())
        ChangePhase2State(GetAction()->secondaryTargets.empty() ? 1 : 2);
    else
        BattleActionTask::OnCastUpdate();
}

void AttackTask::OnEffectUpdate() {
    // Unlike the base, an unchained attack does not leave on idle playback: it stays here until
    // IsSkipRequested answers true.
    if (!IsChained() && !IsSkipRequested())
        return;
    hitShown = true;
    ChangePhase2State(AfterEffectState());
}

void AttackTask::OnFollowUpdate() {
    if (IsChained())
        ChangePhase2State(4);
    else
        BattleActionTask::OnFollowUpdate();
}

void AttackTask::OnAfterUpdate() {
    if (IsChained())
        ChangePhase2State(6);
    else
        BattleActionTask::OnAfterUpdate();
}

// The results are applied here ahead of the first strike, and again by each HitStep. With an
// animated hit they are left to the hit step alone, so the targets' motions do not change before
// it runs.
void AttackTask::OnHitEnter() {
    OnBeforeHit();
    if (!HitsFromAnimation())
        ApplyResults();
}

// Replaces the base's version, so the main effect is not played here but by a strike's HitStep. A
// fresh state machine is built on each entry, and its state 0 holds the first strike until the
// actor's current motion is free.
void AttackTask::OnBeforeHit() {
    elapsed = 0.0f;
    strikeCount = 0;
    pendingHand_ = 0;
    strikeStates = std::make_unique<StateMachine<std::int32_t>>();
    strikeStates->AddState(0, nullptr, [this] {
        if (IsMotionFree(GetAction()->actor))
            strikeStates->ChangeState(1);
    });
    strikeStates->AddState(
        1, [this] { OnStrike(); }, [this] { OnStrikeUpdate(); });
    strikeStates->AddState(2, [this] { OnStrikeEnd(); });
    strikeStates->ChangeState(0);
}

void AttackTask::OnHitUpdate() {
    if (strikeStates != nullptr)
        strikeStates->Update();
}

void AttackTask::OnStrikeUpdate() {
    BattleUnit* actor = GetAction()->actor;
    // A further strike first settles a hit the animation has not run; otherwise OnStrike would
    // overwrite pendingHand_ and that hit would be lost.
    if (HasMoreStrikes()) {
        RunPendingHit();
        strikeStates->ChangeState(0);
        return;
    }
    // A strike motion that never reports its end (a pose the unit's sprites loop) is waited for a bounded
    // time, as the other tasks wait for their actor, so that the battle goes on.
    if (HasActorFinished())
        PlayMotion(actor, 0);
    const UnitMotionController* motion = MotionOf(actor);
    // IsHitTimeReached stands first because it advances elapsed; placed after the motion test it
    // would not count the frames in which the action phase is still running.
    if (IsHitTimeReached() && (motion == nullptr || motion->GetActionPhase() == 0)) {
        RunPendingHit();
        strikeStates->ChangeState(2);
    }
}

void AttackTask::OnStrikeEnd() {
    BattleAction& action = RequireAction("AttackTask::OnStrikeEnd");
    if (auto* party = dynamic_cast<PartyBattleUnit*>(action.actor)) {
        if (action.modeValue == kReplayedMode)
            party->replayValue = 0;
        if (CommandIdOf(action) == kRiderCommand)
            party->displayValueA = 0;
    }
    // Going to state 6 passes over states 5 and 4, so the tail and kind effects are not played on
    // this path.
    ChangePhase2State(6);
}

bool AttackTask::IsHitTimeReached() {
    elapsed += eng::Time::deltaTime();
    if (!IsChained())
        return elapsed > kAttackHitSeconds && BattleResourceSet::IsPlaybackIdle();
    return !rangedWeapon || elapsed > kRangedHitSeconds;
}

void AttackTask::OnStrike() {
    BattleActionTask::OnStrike();
    ++strikeCount;
    elapsed = 0.0f;
    // HasActorFinished adds up actorWait, so clearing it gives each strike the full waiting limit
    // instead of what the previous one left.
    actorWait = 0.0f;
    const std::int32_t hand = GetStrikeHand();
    BattleAction& action = RequireAction("AttackTask::OnStrike");
    BattleUnit* actor = action.actor;
    if (HitsFromAnimation() && actor != nullptr && actor->GetMotionControl() != nullptr) {
        // The actor's animation runs the hit step; a strike it did not run hits before the next one.
        pendingHand_ = hand;
        HandHitToAnimation(*actor, [this] { RunPendingHit(); });
    } else {
        HitStep(hand);
    }
    if (hand == 1) {
        PlayMotion(actor, 2);
    } else if (actor != nullptr && actor->GetMotionControl() != nullptr) {
        actor->ClearSideFlag();
        actor->PlayMotionDirect(4);
    }
}

void AttackTask::RunPendingHit() {
    if (pendingHand_ == 0)
        return;
    const std::int32_t hand = pendingHand_;
    // The hand is cleared before the hit runs, so a second call, from the animation or from the
    // loop, returns at the top and the strike hits once.
    pendingHand_ = 0;
    if (BattleUnit* actor = GetAction()->actor; actor != nullptr && actor->GetMotionControl() != nullptr) {
        actor->SetStateTarget(nullptr);
        actor->SetStateData(nullptr);
    }
    HitStep(hand);
}

void AttackTask::HitStep(std::int32_t hand) {
    ApplyResults();
    if (hand == 1)
        effectTable->PlayMainEffect();
    else
        effectTable->PlaySecondEffect();
    if (FirstTargetResultKind() == kFlashResult)
        ScreenFlashRoutine::Start();
}

bool AttackTask::HasMoreStrikes() {
    BattleUnit* target = FirstTarget();
    if (!HasMotionFinished(GetAction()->actor) || target == nullptr)
        return false;
    const ActionResult* result = effectPlayer == nullptr ? nullptr : effectPlayer->GetResult(target);
    const std::int32_t strikeValue = result == nullptr ? 0 : result->GetSubValue();
    // strikeCount already includes the strike just made. With a strike count of 2, the first
    // strike gives 1 < 2 and loops back; the second gives 2 < 2, which is false, and leads to the
    // end.
    return strikeCount < BattleUtility::GetStrikeCount(strikeValue, GetAction()->actor);
}

std::int32_t AttackTask::GetHandFlag() {
    return IsChained() ? 1 : 0;
}

}  // namespace game
