// BattleUnitActor's entry, escape, overlay and pose states and the handlers of the keys 60 to 92.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/WeaponMotionSelection.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitOverlay.h"
#include "game/core/HorizontalShaker.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The handlers of the states bound here (ActorStateMachineBase's table).
enum PoseHandler : std::int32_t {
    // Each value is a case label of RunPoseHandler, so no two may be equal: a repeated number
    // would be a duplicate case and fail to compile.
    kEntryEnter = 3,
    kEntryUpdate = 4,
    kEntryExit = 5,
    kEscapeEnter = 19,
    kEscapeUpdate = 20,
    kHurtSwayEnter = 38,
    kHurtSwayExit = 40,
    kBesideEnter = 57,
    kBesideExit = 59,
    kCastEnter = 41,
    kCastUpdate = 42,
    kCastExit = 43,
    kOverlayUpdate = 65,
    kOverlayExit = 66,
    kSwayOverlayEnter = 67,
    kSwayOverlayUpdate = 68,
    kSwayOverlayExit = 69,
    kFlashEnter = 70,
    kFlashUpdate = 71,
    kFlashExit = 72,
    kSlideEnter = 73,
    kSlideUpdate = 74,
    kSlideExit = 75,
    kStepAsideEnter = 76,
    kStepAsideUpdate = 77,
    kRiseMoveEnter = 125,
    kRiseMoveUpdate = 126,
    kRiseMoveExit = 127,
    // The further families, by the key they serve.
    kPose53Enter = 79,     // 60
    kPose53Update = 80,    // 60
    kLoop56Enter = 81,     // 61
    kSingleHopEnter = 84,  // 62
    kSingleHopUpdate = 85,
    kSingleHopExit = 86,
    kPose55Enter = 87,  // 63
    kPose55Update = 88,
    kPose55Exit = 89,
    kThrowPoseEnter = 90,       // 64
    kSlotStopEnter = 94,        // 67
    kSlotStopAllEnter = 105,    // 72
    kSilentStepBackEnter = 97,  // 68
    kSilentStepBackUpdate = 98,
    kSilentEscapeEnter = 99,  // 69
    kSilentEscapeUpdate = 100,
    kSilentFrontRowEnter = 101,  // 70
    kSilentFrontRowUpdate = 102,
    kSilentBackRowEnter = 103,  // 71
    kSilentBackRowUpdate = 104,
    kWeaponRedirectEnter = 108,  // 74
    kArrivalCheckEnter = 111,    // 75
    kSecondEntryEnter = 112,     // 76
    kSecondEntryUpdate = 113,
    kPose34Enter = 114,            // 77
    kRecordPlaceEnter = 116,       // 78
    kFlipEnter = 118,              // 79
    kUnflipEnter = 119,            // 80
    kCollapseRedirectEnter = 131,  // 84
    kCollapseRedirectUpdate = 132,
    kWorldMirrorEnter = 135,  // 86
    kWorldMirrorUpdate = 136,
    kChantRedirectA = 139,  // 88
    kChantRedirectB = 141,  // 89
    kChantRedirectC = 143,  // 90
};

// The character whose approach the entry handles apart, and its two conditions; the condition that makes a
// unit without a second body part walk in directly.
constexpr std::int32_t kApartCharacter = 33;
// Looked up only for kApartCharacter. With it the unit walks in slowly; without it
// ComputeApproachFlags sets noApproach and the unit does not walk at all.
constexpr std::int32_t kSlowApproachCondition = 607;
constexpr std::int32_t kDirectApproachCondition = 676;
// The entry walk's speeds: slow, with a second body part, without.
constexpr float kSlowEntrySpeed = 0.3f;
// Entry speeds scale the frame time added to the timer, so a walk lasts duration / speed: with a
// duration of 1, speed 0.5 takes 2 seconds and 0.8 takes 1.25.
constexpr float kPartEntrySpeed = 0.5f;
constexpr float kEntrySpeed = 0.8f;
constexpr float kSlowEntryCycle = 1.0f;
// The escape's speeds: the rising commands', with a second body part, without.
constexpr float kRisingEscapeSpeed = 0.8f;
constexpr float kPartEscapeSpeed = 0.5f;
constexpr float kEscapeSpeed = 0.8f;
// The command that escapes without the step-back loop.
constexpr std::int32_t kQuietEscapeCommand = 371;
constexpr float kCastCycle = 0.2f;
// The hurt sway and the overlay's: period, amplitude, hold time.
constexpr float kSwayPeriod = 0.2f;
constexpr std::int32_t kSwayAmplitude = 2;
constexpr float kSwayHold = 999.0f;
constexpr std::int32_t kHurtSways = 1;
constexpr std::int32_t kOverlaySways = 6;
// State 33's flash of the overlay, and state 34's wait before its slide.
constexpr float kFlashLength = 0.5f;
constexpr float kSlideDelay = 2.0f;
// State 34's end: the condition the unit loses and the one it gains.
constexpr std::int32_t kSlideHeldCondition = 659;
constexpr std::int32_t kSlideEndCondition = 5;
constexpr float kStepAsideSpeed = 0.8f;
constexpr float kWorldMirrorSpeed = 0.8f;
constexpr float kRowMoveSpeed = 4.0f;
// The record column that places a foe at its entry (1 to 7).
constexpr int kPlacementColumn = 3;
constexpr std::int32_t kRecordPlaceFromEdge = 2;
// A squared distance: 1e-10 stands for 0.00001 units between the two points, which absorbs float
// rounding but no visible gap.
constexpr float kSameSquared = 1e-10f;
// State 28: the condition on the first target that binds it to the linked unit, the gap beside a unit, and
// the side kind that always faces the other way.
constexpr std::int32_t kBindingCondition = 674;
constexpr float kBesideGap = 16.0f;
constexpr std::int32_t kFacingSideKind = 2;

// A null command is looked up as id 0, so it counts as rising only if the table itself holds 0.
bool IsRisingCommand(const MasterRecord* command) {
    const std::int32_t id = command != nullptr ? command->GetId() : 0;
    for (std::int32_t rising : ActorStateMachineBase::kRisingStepCommands)
        if (rising == id)
            return true;
    return false;
}

// Null when no action is running. The handlers below then use id 0 or take their branch for no
// command, so new callers must check too.
const MasterRecord* PoseCommand() {
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    return action != nullptr ? action->GetFirstCommand() : nullptr;
}

}  // namespace

// The unit is reached through the view's motion controller. A view without one gives null, and
// callers have to allow for that.
BattleUnit* BattleUnitActor::OwnUnit() {
    BattleUnitView& view = GetView();
    return view.motion != nullptr ? view.motion->FindOwnUnit() : nullptr;
}

// Throws rather than returning null, so states that show, hide or sway the overlay may only run on
// a view that has one.
UnitOverlay& BattleUnitActor::Overlay() {
    BattleUnitView& view = GetView();
    if (view.overlay == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no overlay");
    return *view.overlay;
}

void BattleUnitActor::ShowOverlay() {
    Overlay().gameObject()->SetActive(true);
}

void BattleUnitActor::HideOverlay() {
    Overlay().gameObject()->SetActive(false);
}

// Handlers 65 and 68 call this on every update, not just once when the state begins.
void BattleUnitActor::StartOverlay() {
    ShowOverlay();
    Overlay().StartFrames();
}

// Takes the widget the caller already holds and searches the object's components only if there is
// none. The overlay's handlers pass null and so search each time.
HorizontalShaker& BattleUnitActor::SwayOf(eng::GameObject& object, HorizontalShaker* own) {
    HorizontalShaker* sway = own != nullptr ? own : object.GetComponent<HorizontalShaker>();
    if (sway == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: " + object.name() + " has no sway widget");
    return *sway;
}

// Only the count differs between users: 1 for the hurt pose, 6 for the overlay. Both states call
// Stop on the same widget in their exit handler.
void BattleUnitActor::StartSway(HorizontalShaker& sway, std::int32_t count) {
    sway.Start(kSwayPeriod, kSwayAmplitude, kSwayHold, count);
    sway.SetOneSided(true);
}

// Sorts the unit into one of the entry's forms; characterId must be set first, and StartEntry must
// run afterwards because it reads the flags. Character 33 without condition 607 gets noApproach
// alone. With 607 it gets slowApproach and, having no second animator but condition 676, the two
// direct flags as well.
void BattleUnitActor::ComputeApproachFlags() {
    // The flags outlive a single entry, so those of the last one are cleared before the new ones
    // are chosen.
    approachDirect = slowApproach = noApproach = directPlacement = false;
    const BattleUnit* unit = OwnUnit();
    if (characterId == kApartCharacter) {
        if (BattleUtility::UnitHasConditionMatching(unit, kSlowApproachCondition)) {
            slowApproach = true;
        } else {
            noApproach = true;
            return;
        }
    }
    if (GetView().secondAnimator == nullptr &&
        BattleUtility::UnitHasConditionMatching(unit, kDirectApproachCondition)) {
        // The two flags work at different stages: directPlacement makes StartEntry begin at the
        // target, while approachDirect keeps the walk from rewriting the heights and the exit
        // handler from overwriting targetPosition.
        approachDirect = true;
        directPlacement = true;
    }
}

// Moves the view from startPosition to targetPosition by the share of duration that has passed.
// With speed 0.5 and duration 1, half a second brings the timer to 0.25 and the view a quarter of
// the way. With noApproach it does nothing, so it never asks for idle in that case.
void BattleUnitActor::MoveWithApproachFlags(float speed) {
    if (noApproach)
        return;
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    // A duration of zero counts as finished, which avoids the division and puts the view on its
    // target in the first update.
    const float t = duration > 0.0f ? timer / duration : 1.0f;
    if (!approachDirect) {
        // Both ends take the view's present height, so the interpolation leaves y alone and a
        // height set elsewhere during the walk is kept.
        const float height = view.GetActorLocalPosition().y;
        startPosition.y = height;
        targetPosition.y = height;
    }
    if (t >= 1.0f) {
        // Past the end the exact target is set instead of an interpolated point, so a long frame
        // cannot carry the view beyond it.
        view.SetActorLocalPosition(targetPosition);
        RequestIdle();
        return;
    }
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
}

// Changes startPosition only, so the caller must first set it to where the view stands. For value
// 2, with a standing x of -200, a body width of 100 and a screen value of 400, the start becomes
// -200 - (50 + 400) = -650. A value outside 1 to 7 logs a warning, returns false and leaves the
// position as it was.
bool BattleUnitActor::PlaceByRecord() {
    const std::int32_t value = MasterRecord::IntOrZero(record, kPlacementColumn);
    if (value < 1 || value > 7) {
        Log::Instance().WriteWarning(LogLevel::General, "BattleUnitActor: entry placement " +
                                                            std::to_string(value) + " is not one of 1 to 7");
        return false;
    }
    // Value 2 comes in from beyond the foes' edge of the screen; the others appear where they stand.
    if (value == kRecordPlaceFromEdge)
        startPosition.x -= 0.5f * GetView().GetBodyWidth() + BattleUtility::GetScreenPointOfCamera3();
    // True does not mean that the position changed: the values other than 2 leave it alone, and
    // StartEntry compares positions to find out.
    return true;
}

// Chooses where the walk starts, in this order: the record's placement, the point an earlier
// escape left for, then the screen's edge. The target is always the place where the view stands
// now, so the view must already be in its final position when this is called.
void BattleUnitActor::StartEntry() {
    BattleUnitView& view = GetView();
    const eng::Vector3 standing = view.GetActorLocalPosition();
    startPosition = standing;
    targetPosition = standing;
    ResetTimer();
    // Set before the noApproach return, so a unit that does not walk still has its view held back
    // until its effects are loaded.
    entryWaiting = true;
    if (noApproach)
        return;
    bool onFoot = true;
    if (record != nullptr) {
        // PlaceByRecord has to be evaluated first, because it may move startPosition. A valid
        // record that leaves it alone gives false here, and the unit appears without the walking
        // loop.
        onFoot = PlaceByRecord() && startPosition != standing;
    } else if (stepOutTarget != eng::Vector3()) {
        // Back from an escape: from where the escape took it.
        startPosition = stepOutTarget;
    } else if (!directPlacement) {
        // From beyond the screen's edge by the body's half width, measured from the front row's base.
        const float base = static_cast<float>(GameConstants::GetInt(BattleUtility::kFormationRow1XKey));
        // Subtracting the front row's base keeps the unit's own offset within the formation. With
        // standing x 150, width 100, screen value 400 and base 120 the start is 150 + 50 + 400 -
        // 120 = 480; a unit standing 30 further out starts at 510.
        startPosition.x =
            standing.x + 0.5f * view.GetBodyWidth() + BattleUtility::GetScreenPointOfCamera3() - base;
    }
    if (directPlacement)
        startPosition = targetPosition;
    // The view is put at the start at once, so that it does not show at its final place before the
    // first update.
    view.SetActorLocalPosition(startPosition);
    if (onFoot && startPosition != targetPosition)
        PlayLoop(kMoveAnimationA);
    if (slowApproach)
        SetCycle(kSlowEntryCycle);
}

// The walk is advanced even while the view is hidden, so a unit whose effects load late appears
// part of the way in.
void BattleUnitActor::UpdateEntry() {
    if (entryWaiting) {
        // The view stays hidden until the effects it shows with are ready.
        const bool ready = effectTable == nullptr || effectTable->AllLoaded();
        // Without an effect table there is nothing to wait for, and the view is shown on the first
        // update.
        GetView().gameObject()->SetActive(ready);
        entryWaiting = !ready;
    }
    BattleUnitView& view = GetView();
    const bool part = view.secondAnimator != nullptr;
    // The slow speed applies only to a view with a second body part. A slowApproach unit without
    // one moves at kEntrySpeed, and only the cycle set in StartEntry differs.
    MoveWithApproachFlags(part ? (slowApproach ? kSlowEntrySpeed : kPartEntrySpeed) : kEntrySpeed);
}

// Shared by the escape with a motion loop and the silent one. It sets both ends of the move and
// restarts the timer, but does not move the view.
void BattleUnitActor::SetEscapeTarget() {
    BattleUnitView& view = GetView();
    startPosition = view.GetActorLocalPosition();
    // The result is a position in the view's local space, not an offset from where it stands. It
    // lies a full body width past the screen value, where the entry uses half a width.
    float x = BattleUtility::GetScreenPointOfCamera3() + view.GetBodyWidth();
    const bool mirroredParty = BattleManager::Instance().GetFormationKind() == 4 && !view.IsEnemyView();
    if (mirroredParty)
        x = -x;
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    // This flip is independent of the one above, so the two can cancel out: 500 becomes -500 for
    // the party in formation kind 4 and 500 again if the action is mirrored too.
    if (action != nullptr && BattleResourceSet::IsMirrored(*action))
        x = -x;
    float y = startPosition.y;
    // A rising command leaves diagonally, since the sideways target is also added to the height:
    // from y 20 with x 500 the view heads for (500, 520).
    if (IsRisingCommand(PoseCommand()))
        y += x;
    targetPosition = {x, y, startPosition.z};
    ResetTimer();
}

void BattleUnitActor::EnterEscape() {
    const MasterRecord* command = PoseCommand();
    // Kept in a member because UpdateEscape picks its speed from it on later frames, when the
    // current action may have changed.
    specialCommandStep = IsRisingCommand(command);
    // Having no command counts as an ordinary escape and plays the loop; only the rising commands
    // and the quiet one leave without it.
    if (!specialCommandStep && (command == nullptr || command->GetId() != kQuietEscapeCommand))
        PlayLoop(kMoveAnimationB);
    TurnPartyForEscape();
    SetEscapeTarget();
    ResetTimer();
}

void BattleUnitActor::UpdateEscape() {
    BattleUnitView& view = GetView();
    const float speed = specialCommandStep
                            ? kRisingEscapeSpeed
                            : (view.secondAnimator != nullptr ? kPartEscapeSpeed : kEscapeSpeed);
    MoveToTarget(view, speed);
}

// Keeps the overlay in step with the body: body frame 0 shows the overlay's frame 0 and body frame
// 1 its frame 1, both chosen by the command's id. For any other frame, or without a body animator
// (-1), the overlay is still made active but its picture is not changed.
void BattleUnitActor::UpdateCastOverlay() {
    ShowOverlay();
    const MasterRecord* command = PoseCommand();
    const std::int32_t id = command != nullptr ? command->GetId() : 0;
    switch (GetView().bodyAnimator != nullptr ? GetView().bodyAnimator->CurrentFrameIndex() : -1) {
        case 0:
            Overlay().ShowFrame0(id);
            return;
        case 1:
            Overlay().ShowFrame1(id);
            return;
        default:
            return;
    }
}

// Needs the timer zeroed by kFlashEnter. Up to and including 0.5 seconds the overlay is shown;
// after that each update plays pose 0 and hides it again until the state is left.
void BattleUnitActor::UpdateFlash() {
    timer += eng::Time::deltaTime();
    if (timer <= kFlashLength) {
        // The overlay's second mode: the current command's second frame.
        const MasterRecord* command = PoseCommand();
        ShowOverlay();
        Overlay().ShowFrame1(command != nullptr ? command->GetId() : 0);
        return;
    }
    PlayOnce(0);
    HideOverlay();
}

// Records the ends of a slide that brings the view to x 0 of the topmost parent's space, while the
// second body part makes the same move.
void BattleUnitActor::EnterSlide() {
    BattleUnitView& view = GetView();
    startPosition = view.GetActorLocalPosition();
    float x = 0.0f;
    // The walk starts at the parent, so the view's own x is left out. With parents at 120 and -20
    // the sum is 100 and the target is -100, which cancels them as long as no parent is scaled or
    // rotated.
    for (eng::Transform* parent = view.transform()->parent(); parent != nullptr; parent = parent->parent())
        x += parent->localPosition().x;
    targetPosition = {-x, 0.0f, 0.0f};
    secondStart =
        view.secondRenderer != nullptr ? view.secondRenderer->transform()->localPosition() : eng::Vector3();
    // The second part travels by the view's displacement and so keeps its distance to it. If the
    // view goes from 40 to -100, a part at 10 goes to 10 - 140 = -130.
    secondTarget = secondStart + (targetPosition - startPosition);
    delayTimer = 0.0f;
    ResetTimer();
}

// Waits first, then moves. The frame that completes the delay returns as well, so the move's timer
// starts from zero on the next one.
void BattleUnitActor::UpdateSlide() {
    if (delayTimer < kSlideDelay) {
        delayTimer += eng::Time::deltaTime();
        return;
    }
    // Both the view and its second part, over the move's duration.
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime();
    // No speed factor here: duration is the slide's length in seconds. The cap at 1 stops both
    // parts exactly on their targets.
    const float t = duration > 0.0f ? std::min(timer / duration, 1.0f) : 1.0f;
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
    if (view.secondRenderer != nullptr)
        view.secondRenderer->transform()->set_localPosition(eng::Vector3::Lerp(secondStart, secondTarget, t));
    if (t >= 1.0f)
        RequestIdle();
}

// The changes to the unit apply only when this view belongs to the acting party unit. For any
// other view running the state, only the handler signal is sent.
void BattleUnitActor::ExitSlide() {
    OnHandlerSignal();
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    BattleUnit* unit = action != nullptr ? action->actor : nullptr;
    if (unit == nullptr || !unit->IsPartyUnit() ||
        FindActorView(unit->GetView().get()) != static_cast<const ActorView*>(&GetView()))
        return;
    // Its pose: none.
    if (auto* motion = dynamic_cast<UnitMotionController*>(unit->GetMotionControl()))
        motion->poseValue = 0;
    // Reached once the owner is confirmed, so the condition is taken from and the other given to
    // the acting unit alone.
    BattleUtility::RemoveUnitCondition(unit, kSlideHeldCondition);
    BattleUtility::AddConditionByKey(unit->GetParameters(), kSlideEndCondition, true);
}

// Prepares a move to the place of the action's first target, if that is a party unit.
void BattleUnitActor::EnterRiseMove() {
    timer = 0.0f;
    PlayLoop(kMoveAnimationB);
    startPosition = GetView().GetActorLocalPosition();
    // Start and target are equal by default, so in formation kind 4, without a target, or with a
    // foe as target, the move leads nowhere.
    targetPosition = startPosition;
    if (BattleManager::Instance().GetFormationKind() != 4) {
        const BattleAction* action = BattleManager::Instance().FindCurrentAction();
        const BattleUnit* target =
            action != nullptr && !action->targets.empty() ? action->targets.front() : nullptr;
        // The slot is the target's, not this unit's, and 1 is the row number that the silent
        // front-row move uses too.
        if (target != nullptr && target->IsPartyUnit())
            targetPosition = BattleUtility::GetFormationPosition(1, target->GetSlotIndex());
    }
    ResetTimer();
}

// A pass-through state: it picks the real weapon motion and changes to it at once. If the
// command's id is not 1, the view has no motion controller or the phase is outside 1 to 4, no
// change is made and the actor stays in this state.
void BattleUnitActor::RedirectWeapon() {
    const MasterRecord* command = PoseCommand();
    BattleUnitView& view = GetView();
    if (command == nullptr || command->GetId() != 1 || view.motion == nullptr)
        return;
    const std::int32_t phase = view.motion->GetActionPhase();
    if (phase < 1 || phase > 4)
        return;
    // The raises set the hand's look up for the attack.
    if (phase == 1 || phase == 3)
        PrepareEffectSlots(true);
    const BattleUnit* unit = OwnUnit();
    const WeaponMotionSelection selection;
    // The last branch can only mean phase 4, since the range check above has removed everything
    // else. Widening that check would send new phases to MotionD.
    const std::int32_t key = phase == 1   ? selection.MotionA(unit)
                             : phase == 2 ? selection.MotionB(unit)
                             : phase == 3 ? selection.MotionC(unit)
                                          : selection.MotionD(unit);
    ChangeState(key);
}

// Compares the two stored ends of the move, not the view's current place. Ends 0.001 apart give
// 0.000001, which is above the limit, so nothing happens; equal ends put the view on the target
// and ask for idle.
void BattleUnitActor::CheckArrival() {
    const eng::Vector3 d = startPosition - targetPosition;
    if (d.x * d.x + d.y * d.y + d.z * d.z < kSameSquared) {
        GetView().SetActorLocalPosition(targetPosition);
        RequestIdle();
        timer = 0.0f;
    }
}

// Sets up a move to the point opposite the world's origin in x and y, with z kept. From world (30,
// 10, 5) the goal is (-30, -10, 5).
void BattleUnitActor::StartWorldMirrorMove() {
    BattleUnitView& view = GetView();
    eng::Transform& transform = *view.transform();
    timer = 0.0f;
    savedWorldPosition = transform.position();
    const eng::Vector3 mirrored{-savedWorldPosition.x, -savedWorldPosition.y, savedWorldPosition.z};
    const eng::Transform* parent = transform.parent();
    startPosition = view.GetActorLocalPosition();
    // The mover works with local positions, so the world goal is converted to the parent's space.
    // Under an unscaled, unrotated parent at (100, 0, 0) the goal above becomes (-130, -10, 5).
    // Without a parent, world and local space are the same.
    targetPosition = parent != nullptr ? parent->InverseTransformPoint(mirrored) : mirrored;
    homePosition = startPosition;
    PlayLoop(kMoveAnimationA);
}

// The two directions belong together: false stores the world position that true later restores.
// StartWorldMirrorMove writes the same member, so running it in between changes the place the view
// returns to.
void BattleUnitActor::Flip(bool back) {
    eng::Transform& transform = *GetView().transform();
    eng::Vector3 scale = transform.localScale();
    if (!back) {
        savedWorldPosition = transform.position();
        scale.x = -scale.x;
        transform.set_localScale(scale);
        return;
    }
    // The absolute value, not a second negation, so the result is unmirrored however often the
    // view was flipped before.
    scale.x = std::abs(scale.x);
    transform.set_localScale(scale);
    transform.set_position(savedWorldPosition);
    if (GetView().motion != nullptr)
        GetView().motion->TrySetMotionValue(0, false);
}

// Each call reverses the last one. It also sets flipped, which tells kBesideExit that the scale
// has to be turned back.
void BattleUnitActor::MirrorView() {
    flipped = true;
    eng::Transform& transform = *GetView().transform();
    eng::Vector3 scale = transform.localScale();
    scale.x = -scale.x;
    transform.set_localScale(scale);
}

// Places the view 16 units to one side of its reference point and decides whether it must face the
// other way. What it changes here, position, flipState and mirroring, is undone by kBesideExit, so
// the two handlers must run as a pair.
void BattleUnitActor::PlaceBesideTarget() {
    BattleUnitView& view = GetView();
    // Stored before any move, as kBesideExit returns the view to this position. It is set even
    // when the method returns early, which makes that return harmless.
    targetPosition = view.GetActorLocalPosition();
    // The party unit standing in this view's place: its side kind and slot (2 and 0 without one).
    std::int32_t entrySide = kFacingSideKind;
    std::int32_t entrySlot = 0;
    // The unit is matched by slot against intValue. If none matches, the defaults remain, and side
    // kind 2 leads to the first of the three cases further down.
    for (const BattleUnit* member : BattleManager::Instance().GetPartyUnits())
        if (member != nullptr && member->GetSlotIndex() == intValue) {
            entrySide = member->GetSideKind();
            entrySlot = member->GetSlotIndex();
            break;
        }
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    const BattleUnit* linked = action != nullptr ? action->linkedUnit : nullptr;
    const BattleUnit* target =
        action != nullptr && !action->targets.empty() ? action->targets.front() : nullptr;
    // Without a linked unit and a target there is nothing to stand beside: the view stays where it is.
    if (linked == nullptr || target == nullptr)
        return;
    const ActorView* linkedView = FindActorView(linked->GetView().get());
    bool bound = false;
    // The condition alone is not enough: one of the target's condition behaviours must also be
    // bound to the linked unit.
    if (BattleUtility::UnitHasConditionMatching(target, kBindingCondition))
        for (const auto& behaviour : target->GetConditionBehaviours())
            bound = bound || (behaviour != nullptr && behaviour->IsBoundTo(linked));
    const auto* linkedUnitView = dynamic_cast<const BattleUnitView*>(linkedView);
    if (bound && linkedUnitView != nullptr) {
        float x = linkedUnitView->transform()->position().x - kBesideGap;
        view.flipState = true;
        // The gap lies to the left of the linked unit, unless the acting unit has the entry's
        // slot; then the view is mirrored and stands on the right. With the linked view at x 80
        // that gives 64 or 96.
        if (action->actor != nullptr && action->actor->GetSlotIndex() == entrySlot) {
            MirrorView();
            x = linkedUnitView->transform()->position().x + kBesideGap;
        }
        view.SetActorLocalPosition({x, startPosition.y, auxPosition.z - 0.1f});
        return;
    }
    // The unbound case starts from auxPosition: an x of 40 gives 24, and the cases that cross over
    // negate the finished value to -24.
    float x = auxPosition.x - kBesideGap;
    // With side kind 2 on either side, the slots decide: different slots both cross over and
    // mirror. Otherwise, a linked view of the opposing camp makes the view cross over, and
    // differing side kinds make it mirror. Within the same camp, differing side kinds mirror it
    // without changing x.
    const std::int32_t linkedSide = linked->GetSideKind();
    if (linkedSide == kFacingSideKind || entrySide == kFacingSideKind) {
        if (linked->GetSlotIndex() != entrySlot) {
            MirrorView();
            x = -x;
        }
    } else if (linkedView != nullptr && linkedView->IsEnemyView() != view.IsEnemyView()) {
        x = -x;
        if (linkedSide != entrySide)
            MirrorView();
    } else if (linkedSide != entrySide) {
        MirrorView();
    }
    view.SetActorLocalPosition({x, auxPosition.y, auxPosition.z});
}

// Runs the one step that belongs to a handler number. False means that the number has no case here
// and nothing was done.
bool BattleUnitActor::RunPoseHandler(std::int32_t handler) {
    switch (handler) {
        case kEntryEnter:
            // Cleared first because the unit or its character may be missing, and an id from an
            // earlier entry would then steer the approach.
            characterId = 0;
            if (const BattleUnit* unit = OwnUnit())
                if (const OwnedCharacter* character = unit->GetCharacter())
                    characterId = character->GetId();
            // Must follow the id and precede StartEntry, which reads the flags.
            ComputeApproachFlags();
            StartEntry();
            return true;
        case kEntryUpdate:
        case kSecondEntryUpdate:
            UpdateEntry();
            return true;
        case kEntryExit:
            // The view may leave the state part of the way in, so the stored position is updated
            // to where it really is. Without approachDirect the target follows, leaving no
            // unfinished move behind.
            startPosition = GetView().GetActorLocalPosition();
            if (!approachDirect)
                targetPosition = startPosition;
            // UpdateEntry may have left the view hidden if the state ends before the effects are
            // loaded.
            GetView().gameObject()->SetActive(true);
            return true;
        case kSecondEntryEnter:
            // The approach flags are not worked out again, so this entry runs with those already
            // stored.
            StartEntry();
            return true;
        case kEscapeEnter:
            EnterEscape();
            return true;
        case kBesideEnter:
            PlayOnce(7);
            PlaceBesideTarget();
            return true;
        case kBesideExit:
            GetView().SetActorLocalPosition(targetPosition);
            GetView().flipState = false;
            if (flipped) {
                MirrorView();
                // MirrorView has just set the flag again while turning the view back, so it has to
                // be cleared afterwards.
                flipped = false;
            }
            return true;
        case kEscapeUpdate:
        case kSilentEscapeUpdate:
            UpdateEscape();
            return true;
        case kSilentEscapeEnter:
            // Only the target is set: no loop is played, the party is not turned, and
            // specialCommandStep keeps its earlier value, which UpdateEscape still reads for the
            // speed.
            SetEscapeTarget();
            return true;
        case kHurtSwayEnter:
            PlayOnce(2);
            savedPosition = GetView().GetActorLocalPosition();
            StartSway(SwayOf(*GetView().gameObject(), GetView().shaker.get()), kHurtSways);
            return true;
        case kHurtSwayExit:
            SwayOf(*GetView().gameObject(), GetView().shaker.get()).Stop();
            return true;
        case kCastEnter:
            PlayOnce(BattleUnitSpriteAnimator::kAnimCast);
            SetCycle(kCastCycle);
            return true;
        case kCastUpdate:
            UpdateCastOverlay();
            return true;
        case kCastExit:
        case kOverlayExit:
            HideOverlay();
            return true;
        case kOverlayUpdate:
        case kSwayOverlayUpdate:
            StartOverlay();
            return true;
        case kSwayOverlayEnter:
            StartOverlay();
            StartSway(SwayOf(*Overlay().gameObject(), nullptr), kOverlaySways);
            return true;
        case kSwayOverlayExit:
            SwayOf(*Overlay().gameObject(), nullptr).Stop();
            HideOverlay();
            return true;
        case kFlashEnter:
            PlayOnce(6);
            SetCycle(0.1f);
            timer = 0.0f;
            return true;
        case kFlashUpdate:
            UpdateFlash();
            return true;
        case kFlashExit:
            // Repeats the end of UpdateFlash, so a flash cut short before half a second also
            // leaves pose 0 and a hidden overlay.
            PlayOnce(0);
            HideOverlay();
            return true;
        case kSlideEnter:
            EnterSlide();
            return true;
        case kSlideUpdate:
            UpdateSlide();
            return true;
        case kSlideExit:
            ExitSlide();
            return true;
        case kStepAsideEnter:
            SetStepTarget(GetView());
            // Remembered beyond this state: a later StartEntry without a record walks the unit
            // back from this point, provided it is not the zero vector.
            stepOutTarget = targetPosition;
            return true;
        case kStepAsideUpdate:
            MoveToTargetAfterDelay(GetView(), kStepAsideSpeed);
            return true;
        case kRiseMoveEnter:
            EnterRiseMove();
            return true;
        case kRiseMoveUpdate:
            UpdateStep();
            return true;
        case kRiseMoveExit:
            // UpdateStep serves the silent step back as well, so the flag is not left set for the
            // next user.
            turnAround = false;
            return true;
        case kPose53Enter:
            PlayOnce(53);
            SetCycle(0.3f);
            return true;
        case kPose53Update:
            if (GetView().bodyAnimator != nullptr && GetView().bodyAnimator->finished)
                ChangeState(24);
            return true;
        case kLoop56Enter:
            PlayLoop(MotionNameTable::Get(56));
            return true;
        case kSingleHopEnter:
            // One hop of the hop states' update.
            PlayOnce(54);
            startPosition = GetView().GetActorLocalPosition();
            timer = 0.0f;
            // With the count and the hops done both at 1, the shared hop update has no further hop
            // to start.
            hopCount = 1;
            hopsDone = 1;
            return true;
        case kSingleHopUpdate:
            UpdateHop();
            return true;
        case kSingleHopExit:
        case kPose55Exit:
            PlayOnce(0);
            return true;
        case kPose55Enter:
            PlayOnce(55);
            SetCycle(1.0f);
            return true;
        case kPose55Update:
            if (GetView().bodyAnimator != nullptr && GetView().bodyAnimator->finished)
                PlayOnce(0);
            return true;
        case kThrowPoseEnter:
            if (IsThrowCommand()) {
                PlayOnce(51);
                SetCycle(0.1f);
            }
            return true;
        case kSilentStepBackEnter:
            turnAround = IsThrowCommand();
            // The old start becomes the target before it is overwritten, so this order matters.
            // After a step from 0 to 50, the view now goes from 50 back to 0.
            targetPosition = startPosition;
            startPosition = GetView().GetActorLocalPosition();
            ResetTimer();
            return true;
        case kSilentStepBackUpdate:
            UpdateStep();
            return true;
        case kSilentFrontRowEnter:
        case kSilentBackRowEnter:
            // Both row moves share this setup and differ only in the row, 1 or 2, taken from the
            // handler number; intValue is the slot. In formation kind 4 the target equals the
            // start and the unit keeps its place.
            startPosition = GetView().GetActorLocalPosition();
            targetPosition =
                BattleManager::Instance().GetFormationKind() == 4
                    ? startPosition
                    : BattleUtility::GetFormationPosition(handler == kSilentFrontRowEnter ? 1 : 2, intValue);
            ResetTimer();
            return true;
        case kSilentFrontRowUpdate:
        case kSilentBackRowUpdate:
            MoveStraight(kRowMoveSpeed);
            return true;
        case kWeaponRedirectEnter:
            RedirectWeapon();
            return true;
        case kArrivalCheckEnter:
            CheckArrival();
            return true;
        case kPose34Enter:
            PlayOnce(34);
            return true;
        case kRecordPlaceEnter:
            // PlaceByRecord shifts startPosition relative to its present value, so the view's
            // place is read first. On an invalid value the view is not touched.
            startPosition = GetView().GetActorLocalPosition();
            if (PlaceByRecord())
                GetView().SetActorLocalPosition(startPosition);
            return true;
        case kFlipEnter:
            Flip(false);
            return true;
        case kSlotStopEnter:
            StopEffectSlots(false);
            return true;
        case kSlotStopAllEnter:
            StopEffectSlots(true);
            return true;
        case kWorldMirrorEnter:
            StartWorldMirrorMove();
            return true;
        case kWorldMirrorUpdate:
            MoveStraight(kWorldMirrorSpeed);
            return true;
        case kUnflipEnter:
            Flip(true);
            return true;
        // Enter and update share one call, so the test runs on the first frame and on each later
        // one until it changes the state.
        case kCollapseRedirectEnter:
        case kCollapseRedirectUpdate:
            // State 23's test, again each frame: a unit that is alive again rises.
            EnterCollapsed();
            return true;
        case kChantRedirectA:
        case kChantRedirectB:
        case kChantRedirectC:
            ChangeState(18);
            return true;
        default:
            return false;
    }
}

}  // namespace game
