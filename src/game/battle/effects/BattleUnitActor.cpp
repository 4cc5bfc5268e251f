/*
 * Moves and poses one battle unit's view as its state machine runs. RunHandler maps handler
 * numbers to enter, update and exit steps: an enter step picks the animation and sets
 * startPosition and targetPosition, the update steps move the view between them by the shared
 * timer, and arrival requests the idle motion. Whether and where a unit steps depends on the
 * battle manager's current action, read anew by each method that needs it. ComputeAttackKind has
 * to run before ShouldSkipStep and the strike poses, which read the attackKind it leaves behind.
 */
#include "game/battle/effects/BattleUnitActor.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

// The handlers of the states this actor shows (ActorStateMachineBase's table).
constexpr std::int32_t kIdleEnter = 1;
constexpr std::int32_t kStandEnter = 2;
constexpr std::int32_t kStepOutEnter = 13;
constexpr std::int32_t kStepOutUpdate = 14;
constexpr std::int32_t kStepOutExit = 15;
constexpr std::int32_t kStepBackEnter = 16;
constexpr std::int32_t kStepBackUpdate = 17;
constexpr std::int32_t kStepBackExit = 18;
constexpr std::int32_t kRaiseFirstEnter = 26;
constexpr std::int32_t kRaiseSecondEnter = 27;
constexpr std::int32_t kStrikeFirstEnter = 28;
constexpr std::int32_t kStrikeSecondEnter = 30;
constexpr std::int32_t kFadeInEnter = 6;
constexpr std::int32_t kFadeInUpdate = 7;
constexpr std::int32_t kFadeInExit = 8;
constexpr std::int32_t kFrontRowEnter = 21;
constexpr std::int32_t kFrontRowUpdate = 22;
constexpr std::int32_t kBackRowEnter = 23;
constexpr std::int32_t kBackRowUpdate = 24;
constexpr std::int32_t kGuardEnter = 31;
constexpr std::int32_t kChantStartEnter = 32;
constexpr std::int32_t kChantEnter = 34;
constexpr std::int32_t kHurtEnter = 35;
constexpr std::int32_t kFallEnter = 44;
constexpr std::int32_t kCollapsedEnter = 47;
constexpr std::int32_t kWeakEnter = 48;
constexpr std::int32_t kCrouchEnter = 50;
constexpr std::int32_t kCheerEnter = 53;
constexpr std::int32_t kRiseEnter = 122;
constexpr std::int32_t kFlourishEnter = 128;
constexpr std::int32_t kFlourishUpdate = 129;
constexpr std::int32_t kFlourishExit = 130;

// The command column of a command's kind (int 4) and the kinds the steps look at.
constexpr int kCommandKindColumn = 4;
constexpr std::int32_t kAttackKind = 4;
constexpr std::int32_t kWeaponAttackKind = 608;
constexpr std::int32_t kItemUseKind = 609;
constexpr std::int32_t kThrowKind = 604;
// The command kind whose step out starts from the line's place for a unit that walked in directly.
constexpr std::int32_t kApproachStepKind = 601;
// An item of this master kind is used without a step.
constexpr std::int32_t kNoStepItemKind = 1;
// The widths a throw's step stops short of its target by: held by a condition of the unit-condition table,
// and otherwise.
constexpr float kHeldThrowGap = 9.6f;
constexpr float kThrowGap = 48.0f;
constexpr std::int32_t kHopUpdate = 92;
constexpr std::int32_t kHopExit = 93;

constexpr std::int32_t kIdleMotion = 0;
constexpr std::int32_t kStandMotion = 7;
constexpr std::int32_t kHopMotion = 57;
constexpr std::int32_t kGuardMotion = 13;
constexpr std::int32_t kStrikeEndMotion = 5;
constexpr float kWeaponPoseCycle = 0.1f;
// The weapons whose hand object stays hidden in the raise and strike poses.
constexpr std::int32_t kHiddenHandWeapons[] = {83, 84};
constexpr std::int32_t kChantMotion = 11;
constexpr std::int32_t kHurtMotion = 2;
constexpr std::int32_t kCollapsedMotion = 3;
constexpr std::int32_t kWeakMotion = 12;
constexpr std::int32_t kCrouchMotion = 4;
constexpr std::int32_t kCheerMotion = 50;
constexpr std::int32_t kFlourishMotion = 60;
constexpr std::int32_t kEscapeTurnMotion = 61;
// The motions a handler asks the unit's motion controller for: the fade back in (state 3) and the rise
// (state 82).
constexpr std::int32_t kFadeInRequest = 7;
constexpr std::int32_t kRiseRequest = 15;
// The fade back in lasts this long (the fade level is the timer).
constexpr float kFadeInLength = 1.0f;
constexpr float kEscapeTurnCycle = 0.4f;
constexpr float kChantStartCycle = 0.1f;
constexpr float kFlourishCycle = 1.0f;

BattleUnitSpriteAnimator& BodyAnimator(BattleUnitView& view) {
    if (view.bodyAnimator == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no body animator");
    return *view.bodyAnimator;
}

// May be null when no action is running, so callers test the result before using it.
const BattleAction* ExecutingAction() {
    return BattleManager::Instance().FindCurrentAction();
}

// Takes a null command too: EnterWeaponPose passes one when no action is executing.
std::int32_t CommandKind(const MasterRecord* command) {
    return MasterRecord::IntOrZero(command, kCommandKindColumn);
}

// The hand check of an attack: the hand it strikes with is free, that is its actor holds no condition that
// binds it (25 the first hand, 24 the second). A bound hand strikes in place.
constexpr std::int32_t kFirstHandBound = 25;
constexpr std::int32_t kSecondHandBound = 24;

// An action without an actor, or an actor without parameters, counts as having a free hand. Any
// hand value other than 2 is tested against the first hand's condition.
bool AttackHandFree(const BattleAction& action) {
    const BattleUnitStatus* parameters = action.actor != nullptr ? action.actor->GetParameters() : nullptr;
    if (parameters == nullptr)
        return true;
    const std::int32_t bound = action.GetAttackHand() == 2 ? kSecondHandBound : kFirstHandBound;
    return !BattleUtility::UnitHasConditionId(*parameters, bound);
}

}  // namespace

// A null view is accepted and left for GetView to look up later; only a view of another type is
// refused. The view, the holder and a new effectSlots object are in place before the base set-up
// runs.
void BattleUnitActor::Setup(ActorView* view, eng::Transform* holder) {
    auto* unitView = dynamic_cast<BattleUnitView*>(view);
    if (view != nullptr && unitView == nullptr)
        throw eng::InvalidCastException("BattleUnitActor::Setup: the view is not a battle unit's view");
    view_ = unitView;
    viewHolder_ = holder;
    effectSlots = std::make_unique<WeaponLookAttachment>();
    busy = false;
    ActorStateMachineBase::Setup(view, holder);
}

// Recovers a lost view from the holder's object and keeps it for later calls. It throws when that
// fails too, so callers can use the reference without a test.
BattleUnitView& BattleUnitActor::GetView() {
    if (view_ == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     "BattleUnitActor: the unit's view was lost; looking it up again");
        BattleUnitView* found =
            viewHolder_ != nullptr ? viewHolder_->gameObject()->GetComponent<BattleUnitView>() : nullptr;
        view_ = found;
    }
    if (view_ == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit has no view");
    return *view_;
}

// Looks at the body animator alone; the second animator's progress does not hold the unit up.
bool BattleUnitActor::CanProceed() {
    return BodyAnimator(GetView()).finished && !busy;
}

void BattleUnitActor::SetRecord(const MasterRecord* monster) {
    // The record matters beyond the mirroring here: SetStepOutTarget also reads it to choose the
    // direction of the step.
    record = monster;
    BattleUnitView& view = GetView();
    BodyAnimator(view).mirrored = record != nullptr;
    if (view.secondAnimator != nullptr)
        view.secondAnimator->mirrored = record != nullptr;
}

void BattleUnitActor::PlayOnce(const std::string& name) {
    BattleUnitView& view = GetView();
    BodyAnimator(view).PlayOnce(name);
    // The second animator is optional and gets the same calls as the body, which keeps the two on
    // the same animation.
    if (view.secondAnimator != nullptr)
        view.secondAnimator->PlayOnce(name);
}

void BattleUnitActor::PlayOnce(std::int32_t motion) {
    PlayOnce(MotionNameTable::Get(motion));
}

void BattleUnitActor::PlayLoop(const std::string& name) {
    BattleUnitView& view = GetView();
    BodyAnimator(view).PlayLoop(name);
    if (view.secondAnimator != nullptr)
        view.secondAnimator->PlayLoop(name);
    // The two move animations bring their own cycle. A caller that wants another cycle must
    // therefore call SetCycle after PlayLoop, as the handlers do.
    if (name == kMoveAnimationA || name == kMoveAnimationB)
        SetCycle(kMoveCycle);
}

// Reads view_ directly instead of through GetView, so without a view it quietly does nothing
// instead of logging and throwing.
void BattleUnitActor::SetCycle(float seconds) {
    if (view_ == nullptr)
        return;
    BodyAnimator(*view_).duration = seconds;
    if (view_->secondAnimator != nullptr)
        view_->secondAnimator->duration = seconds;
}

void BattleUnitActor::SetAnimatorValue(std::int32_t value) {
    if (view_ == nullptr)
        return;
    BodyAnimator(*view_).value = value;
    if (view_->secondAnimator != nullptr)
        view_->secondAnimator->value = value;
}

// Mirrors the view of the party member in this actor's slot, in formation kind 4 only. Members
// with rowValue 2 are left alone.
void BattleUnitActor::TurnPartyForEscape() {
    BattleManager& manager = BattleManager::Instance();
    if (manager.GetFormationKind() != 4)
        return;
    for (BattleUnit* member : manager.GetPartyUnits()) {
        if (member == nullptr || member->GetSlotIndex() != intValue || member->rowValue == 2 ||
            member->rowValue == kEscapeRowValue)
            continue;
        const auto* memberView = dynamic_cast<const BattleUnitView*>(FindActorView(member->GetView().get()));
        if (memberView != nullptr) {
            eng::Transform& transform = *memberView->transform();
            eng::Vector3 scale = transform.localScale();
            scale.x = -scale.x;
            transform.set_localScale(scale);
        }
        // Marks the member as turned. Without the mark a second call would negate the scale again,
        // say from -1 back to 1, and undo the turn. It is set even when the member has no view to
        // flip.
        member->rowValue = kEscapeRowValue;
    }
}

// Sorts the current action into attackKind, first match wins: the command's id, then subKind, then
// the actor's repeat rules. It starts from 0, so an early return leaves no value from an earlier
// action.
void BattleUnitActor::ComputeAttackKind() {
    attackKind = 0;
    const BattleAction* action = ExecutingAction();
    if (action == nullptr || action->commands == nullptr || action->commands->empty())
        return;
    const MasterRecord* command = action->GetFirstCommand();
    const std::int32_t id = command != nullptr ? command->GetId() : 0;
    if (id == 9) {
        attackKind = 5;
        return;
    }
    if (id == 10)
        return;
    switch (action->subKind) {
        case 1:
            attackKind = 2;
            return;
        case 2:
        case 12:
            attackKind = 3;
            return;
        case 3:
            attackKind = 4;
            return;
        default:
            break;
    }
    // Kinds 0 and 12 go on to the repeat test, and kind 1 only with subKind 0. An action of kind 1
    // with subKind 5, for example, stops here with attackKind 0.
    if (action->kind != 0 && !(action->kind == 1 && action->subKind == 0) && action->kind != 12)
        return;
    // The repeat rules' two actor tests: a unit whose strikes are doubled or quadrupled strikes kind 1.
    const BattleRules& rules = BattleRules::Current();
    if (action->actor != nullptr &&
        (rules.DoublesRepeats(*action->actor) || rules.QuadruplesRepeats(*action->actor)))
        attackKind = 1;
}

// The command must have the throw kind and also an id that one of the listed constants names. A
// key the constants lack is passed over, so it cannot match by accident.
bool BattleUnitActor::IsThrowCommand() {
    const BattleAction* action = ExecutingAction();
    const MasterRecord* command = action != nullptr ? action->GetFirstCommand() : nullptr;
    if (command == nullptr || CommandKind(command) != kThrowKind)
        return false;
    for (const char* key : kThrowCommandKeys)
        if (GameConstants::Contains(key) && GameConstants::GetInt(key) == command->GetId())
            return true;
    return false;
}

// True means the unit acts where it stands. The tests run from special to general and the first
// match decides, so their order matters. This is more than a query: it records savedPosition and
// may put it into startPosition, which EnterStepBack then uses as its destination. With no action
// the answer is false, and the unit steps.
bool BattleUnitActor::ShouldSkipStep(bool forward, bool back) {
    const BattleAction* action = ExecutingAction();
    if (action == nullptr)
        return false;
    const OwnedItem* item = action->GetFirstItem();
    if (item != nullptr && item->GetKind() == kNoStepItemKind)
        return true;
    const std::int32_t sub = action->subKind;
    const MasterRecord* command = action->GetFirstCommand();
    const std::int32_t kind = CommandKind(command);
    // On the way back with subKind 3 the command kind alone decides: an attack stays put and any
    // other kind steps, without reaching the rules below.
    if (back && sub == 3)
        return kind == kAttackKind;
    if (forward && sub == 14)
        return true;
    if (command == nullptr)
        return false;
    if (kind == 622 && command->GetId() == 200)
        return true;
    if (kind == 607 || kind == 605 || kind == 606 || kind == 35)
        return true;
    const std::int32_t state = GetCurrentState();
    if (kind == kAttackKind || kind == kWeaponAttackKind) {
        const eng::Vector3 standing = GetView().GetActorLocalPosition();
        // Remembers where the unit stood during state 6 of an attackKind 1 action, so that a later
        // part of the attack can return there after startPosition has been overwritten.
        if (attackKind == 1 && state == 6)
            savedPosition = standing;
        if (action->taskValue == 3) {
            if (attackKind == 1 && state == 6)
                return false;
            // The later part of the attack walks back to the place remembered above and not to
            // where its own step began.
            if (attackKind == 3 && state == 7) {
                startPosition = savedPosition;
                return false;
            }
        }
        // A weapon attack passes the next test even with a bound hand; an ordinary attack needs
        // the hand free.
        const bool handHolds = AttackHandFree(*action);
        if ((kind == kWeaponAttackKind || handHolds) && action->sourceRecord != nullptr &&
            action->sourceRecord->GetId() == 1 && back && (sub == 2 || sub == 12)) {
            startPosition = savedPosition;
            return false;
        }
        // The exact comparison is meant for a view that has not moved since the position was
        // copied: such a unit still has its step to make.
        if (sub == 12 && kind == kAttackKind && state == 6 && standing == savedPosition)
            return false;
        // What is left steps only for an ordinary attack with a free hand and attackKind 0 or 1.
        // With attackKind 3, or for a weapon attack of any attackKind, the result is true and the
        // unit stays.
        return !(handHolds && kind == kAttackKind && (attackKind == 0 || attackKind == 1));
    }
    // Using an item makes party units step; other actors, and an action without an actor, stay in
    // place.
    if (kind == kItemUseKind)
        return !(action->actor != nullptr && action->actor->IsPartyUnit());
    if (kind == 620)
        return sub == 1;
    return false;
}

// Hands the action, the view's object and the striking hand's weapon record to the effect slots.
// Without force this happens for attacks, weapon attacks and item use only.
void BattleUnitActor::PrepareEffectSlots(bool force) {
    const BattleAction* action = ExecutingAction();
    if (action == nullptr || effectSlots == nullptr)
        return;
    const std::int32_t kind = CommandKind(action->GetFirstCommand());
    if (!force && kind != kAttackKind && kind != kWeaponAttackKind && kind != kItemUseKind)
        return;
    BattleUnitView& view = GetView();
    const BattleWeaponSprite* hand = GetActionHand();
    // The weapon record is null when the action has no hand or the view is not a party unit's.
    effectSlots->Setup(action, view.gameObject(), hand != nullptr ? hand->GetWeaponRecord() : nullptr);
}

// Null has several ordinary causes: no action, a hand value other than 1 or 2, or a view without
// hands. Callers must allow for it.
BattleWeaponSprite* BattleUnitActor::GetActionHand() {
    const BattleAction* action = ExecutingAction();
    if (action == nullptr)
        return nullptr;
    const std::int32_t hand = action->GetAttackHand();
    if (hand != 1 && hand != 2)
        return nullptr;
    auto* party = dynamic_cast<PartyUnitView*>(&GetView());
    if (party == nullptr)
        return nullptr;
    return hand == 1 ? party->firstHand.get() : party->secondHand.get();
}

void BattleUnitActor::StopEffectSlots(bool all) {
    if (effectSlots == nullptr)
        return;
    if (all)
        effectSlots->StopAll();
    else
        effectSlots->Stop();
}

void BattleUnitActor::RunEffectSlots() {
    if (effectSlots != nullptr)
        effectSlots->KeepInPlace();
}

// Chooses where the step out ends. The target starts out equal to the present position, so a throw
// whose target has no battle view moves nowhere. The branches are in order of priority: throw,
// direct approach, unit with a record, then the formation kinds.
void BattleUnitActor::SetStepOutTarget() {
    BattleUnitView& view = GetView();
    turnAround = false;
    startPosition = view.GetActorLocalPosition();
    targetPosition = startPosition;
    const BattleAction* action = ExecutingAction();
    BattleManager& manager = BattleManager::Instance();
    if (IsThrowCommand() && action != nullptr && !action->targets.empty() && action->targets.front()) {
        const BattleUnit* target = action->targets.front();
        const ActorView* targetView = FindActorView(target->GetView().get());
        const auto* targetUnitView = dynamic_cast<const BattleUnitView*>(targetView);
        if (targetUnitView != nullptr) {
            eng::Transform* parent = view.transform()->parent();
            const eng::Vector3 world = targetUnitView->transform()->position();
            // Movement works in the coordinates of the view's parent, so the target's world
            // position is converted before it is mixed with startPosition.
            targetPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
            const float width = targetView->GetBodyWidth();
            const bool held = BattleUtility::UnitHasAnyTableCondition(action->actor);
            // Points from the target towards this unit: 1 when the unit stands at greater x, -1
            // otherwise. The gap is thus added on the unit's own side of the target.
            const float towards = startPosition.x > targetPosition.x ? 1.0f : -1.0f;
            // With the unit at x 100, the target at x 0 and a body width of 20, the stop is 0 + 20
            // + 48 = 68. For a held unit it is 0 + 20 + 9.6 = 29.6.
            targetPosition.x += towards * (width + (held ? kHeldThrowGap : kThrowGap));
            // Never beyond the own step out.
            const float ownStep = startPosition.x - towards * kStepLength;
            if (!held && towards * (targetPosition.x - ownStep) > 0.0f)
                targetPosition.x = ownStep;
            // Makes UpdateStep use the turning move for this step; the step's exit handler clears
            // it.
            turnAround = true;
        }
    } else if (approachDirect &&
               MasterRecord::IntOrZero(action != nullptr ? action->GetFirstCommand() : nullptr,
                                       kCommandKindColumn) == kApproachStepKind) {
        // A unit that walked in directly steps from its place in the line, not from where it stands.
        targetPosition.x = BattleUtility::GetFormationPosition(1, intValue).x - kStepLength;
    } else if (record != nullptr) {
        // A unit with a record steps towards greater x, the opposite way to the line's units in
        // the last branch.
        targetPosition.x = startPosition.x + kStepLength;
    } else if (manager.GetFormationKind() == 4) {
        // In formation kind 4 the actor's side sets the direction. A missing action or actor
        // counts as the other side and steps towards smaller x.
        const bool ownSide =
            action != nullptr && action->actor != nullptr && action->actor->GetSideKind() == 0;
        targetPosition.x = startPosition.x + (ownSide ? kStepLength : -kStepLength);
    } else if (manager.GetFormationKind() == 5) {
        targetPosition.x = startPosition.x - kStepLength;
    } else {
        // Measured from the unit's place in the line and not from its present x, so a unit that
        // stands off its place still ends at the usual spot. Height and depth stay as they are.
        const eng::Vector3 place = BattleUtility::GetFormationPosition(1, intValue);
        targetPosition = {place.x - kStepLength, startPosition.y, startPosition.z};
    }
    ResetTimer();
}

void BattleUnitActor::MoveStraightTurning(float speed) {
    MoveStraightBy(speed, true);
}

void BattleUnitActor::MoveStraight(float speed) {
    MoveStraightBy(speed, false);
}

// Moves in a straight line and, once t reaches 1, snaps to the target and requests the idle
// motion. Speed scales the clock: at 4 the move is over in a quarter of duration.
void BattleUnitActor::MoveStraightBy(float speed, bool turning) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    const float t = timer / duration;
    const float height = view.GetActorLocalPosition().y;
    // Both ends take the view's present height on each update, so the move changes x and z only
    // and leaves alone a height set elsewhere.
    startPosition.y = height;
    targetPosition.y = height;
    if (t >= 1.0f) {
        const BattleAction* action = turning ? ExecutingAction() : nullptr;
        // A unit held by a table condition is mirrored on arrival. A throw's step out and step
        // back both arrive through here, so the second flip restores the first if the condition
        // still holds.
        if (action != nullptr && BattleUtility::UnitHasAnyTableCondition(action->actor)) {
            eng::Vector3 scale = view.transform()->localScale();
            scale.x = -scale.x;
            view.transform()->set_localScale(scale);
        }
        view.SetActorLocalPosition(targetPosition);
        RequestIdle();
        return;
    }
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
}

// Carries the view from start to target along an arc. Unlike the straight move it does not request
// the idle motion at the end, so ending the state is up to the caller.
void BattleUnitActor::HopArc(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    float t = timer / stepDuration;
    // Zero time over a zero stepDuration gives NaN, which would spread into the position; it is
    // treated as the start of the hop.
    if (std::isnan(t))
        t = 0.0f;
    if (t >= 1.0f) {
        view.SetActorLocalPosition(targetPosition);
        return;
    }
    arcPosition = eng::Vector3::Lerp(startPosition, targetPosition, t);
    // The factor 4(t - t²) is 0 at both ends and 1 halfway: t = 0.25 lifts the unit by 0.75 of
    // hopHeight, t = 0.5 by all of it.
    arcPosition.y += 4.0f * (t - t * t) * hopHeight;
    view.SetActorLocalPosition(arcPosition);
}

void BattleUnitActor::ReturnMove(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    // The factor 2 ends the move after half a second at speed 1. As with HopArc, arriving requests
    // no new motion.
    const float t = 2.0f * timer;
    view.SetActorLocalPosition(t >= 1.0f ? targetPosition
                                         : eng::Vector3::Lerp(startPosition, targetPosition, t));
}

// Handlers not listed here go to RunPoseHandler, and to the base class only when that declines
// them. A case added here therefore hides both of the others for its number.
void BattleUnitActor::RunHandler(std::int32_t handler) {
    switch (handler) {
        case kIdleEnter:
            EnterIdle();
            return;
        case kStandEnter:
            PlayOnce(kStandMotion);
            return;
        case kStepOutEnter:
            EnterStepOut();
            return;
        case kStepBackEnter:
            EnterStepBack();
            return;
        case kStepOutUpdate:
        case kStepBackUpdate:
            UpdateStep();
            return;
        case kStepOutExit:
        case kStepBackExit:
            // Clearing the flag on exit keeps a throw's turning move from leaking into the next
            // step.
            turnAround = false;
            return;
        case kHopUpdate:
            UpdateHop();
            return;
        case kRaiseFirstEnter:
            EnterWeaponPose(true, false);
            return;
        case kRaiseSecondEnter:
            EnterWeaponPose(false, false);
            return;
        case kStrikeFirstEnter:
            EnterWeaponPose(true, true);
            return;
        case kStrikeSecondEnter:
            EnterWeaponPose(false, true);
            return;
        case kFadeInEnter:
            EnterFadeIn();
            return;
        case kFadeInUpdate:
            UpdateFadeIn();
            return;
        case kFadeInExit:
            // The turn takes place as the fade state is left, before the looped motion starts.
            TurnPartyForEscape();
            PlayLoop(MotionNameTable::Get(kEscapeTurnMotion));
            SetCycle(kEscapeTurnCycle);
            return;
        case kFrontRowEnter:
            EnterRowMove(kMoveAnimationA, 1);
            return;
        case kBackRowEnter:
            EnterRowMove(kMoveAnimationB, 2);
            return;
        case kFrontRowUpdate:
        case kBackRowUpdate:
            MoveStraight(4.0f);
            return;
        case kGuardEnter:
            PlayOnce(kGuardMotion);
            return;
        case kChantStartEnter:
            PlayOnce(kChantStartAnimation);
            SetCycle(kChantStartCycle);
            return;
        case kChantEnter:
            PlayLoop(MotionNameTable::Get(kChantMotion));
            return;
        case kHurtEnter:
            PlayOnce(kHurtMotion);
            return;
        case kFallEnter:
            // Has no pose of its own and passes straight on to state 23.
            ChangeState(23);
            return;
        case kCollapsedEnter:
            EnterCollapsed();
            return;
        case kWeakEnter:
            PlayLoop(MotionNameTable::Get(kWeakMotion));
            SetCycle(loopCycle);
            return;
        case kCrouchEnter:
            PlayOnce(kCrouchMotion);
            return;
        case kCheerEnter:
            PlayLoop(MotionNameTable::Get(kCheerMotion));
            SetCycle(loopCycle);
            return;
        case kRiseEnter:
            RequestMotion(kRiseRequest);
            return;
        case kFlourishEnter:
            PlayOnce(kFlourishMotion);
            SetCycle(kFlourishCycle);
            return;
        case kFlourishUpdate:
            // Runs on each update: the flourish plays to its end before idle takes over, and idle
            // is started again whenever the animator reports finished.
            if (BodyAnimator(GetView()).finished)
                PlayOnce(kIdleMotion);
            return;
        case kFlourishExit:
            PlayOnce(kIdleMotion);
            return;
        case kHopExit:
            PlayOnce(kIdleMotion);
            return;
        default:
            if (!RunPoseHandler(handler))
                ActorStateMachineBase::RunHandler(handler);
    }
}

void BattleUnitActor::EnterIdle() {
    HideHands();
    PlayOnce(kIdleMotion);
}

// Gives a skipped step a zero-length path, so the update handler can still run and reach its idle
// request without moving the unit. The timer is not restarted, so one that has already run out
// ends the step on the next update.
void BattleUnitActor::StandStill() {
    startPosition = GetView().GetActorLocalPosition();
    targetPosition = startPosition;
}

// The attack kind comes first because the skip test reads it. The effect slots are prepared even
// for a unit that then stays in place.
void BattleUnitActor::EnterStepOut() {
    ComputeAttackKind();
    PrepareEffectSlots(false);
    if (ShouldSkipStep(true, false)) {
        StandStill();
        return;
    }
    PlayLoop(kMoveAnimationA);
    SetStepOutTarget();
}

// Reverses the step out: its start becomes the destination and the present place the new start.
void BattleUnitActor::EnterStepBack() {
    ComputeAttackKind();
    if (ShouldSkipStep(false, true)) {
        StandStill();
        return;
    }
    PlayLoop(kMoveAnimationB);
    turnAround = IsThrowCommand();
    // Has to come before the next line, which overwrites startPosition. The value is the step
    // out's start, or savedPosition if ShouldSkipStep has just put it there.
    targetPosition = startPosition;
    startPosition = GetView().GetActorLocalPosition();
    ResetTimer();
}

void BattleUnitActor::UpdateStep() {
    if (turnAround)
        MoveStraightTurning(1.0f);
    else
        MoveStraight(GetView().secondAnimator != nullptr ? 1.0f : 4.0f);
}

void BattleUnitActor::Hop(std::int32_t count) {
    PlayOnce(kHopMotion);
    startPosition = GetView().GetActorLocalPosition();
    hopOrigin = startPosition;
    timer = 0.0f;
    hopCount = count;
    // The first hop begins here and is already counted. A count of 3 gives three hops, and a count
    // of 0 or 1 gives one.
    hopsDone = 1;
}

void BattleUnitActor::AttackInstant() {
    ComputeAttackKind();
    HideHands();
}

// Plays the hops started by Hop on the spot. Once the timer passes kHopLength, either the next hop
// starts or the idle motion is played.
void BattleUnitActor::UpdateHop() {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime();
    if (timer <= kHopLength) {
        // The hop runs at twice the clock: each one is over in half its timer length.
        timer += eng::Time::deltaTime();
        const float t = 2.0f * timer;
        eng::Vector3 position = startPosition;
        // A parabola from the ground to kHopHeight at t = 0.5 and back. From t = 1 on nothing is
        // added, so the unit is set down exactly at its starting height.
        if (t < 1.0f)
            position.y += 4.0f * kHopHeight * (t - t * t);
        view.SetActorLocalPosition(position);
        return;
    }
    // Tested before the counter goes up, since hopsDone includes the hop that has just ended.
    if (hopsDone >= hopCount) {
        PlayOnce(kIdleMotion);
        return;
    }
    timer = 0.0f;
    ++hopsDone;
}

// Views that are not a party unit's have no hands and are passed over, which lets idle and attack
// code call this for any unit. A party view that lacks a hand is an error.
void BattleUnitActor::HideHands() {
    auto* party = dynamic_cast<PartyUnitView*>(&GetView());
    if (party == nullptr)
        return;
    if (party->firstHand == nullptr || party->secondHand == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the party unit's view lacks a hand");
    party->firstHand->gameObject()->SetActive(false);
    party->secondHand->gameObject()->SetActive(false);
}

void BattleUnitActor::RequestIdle() {
    RequestMotion(kIdleMotion);
}

// Goes through the unit's motion controller, unlike PlayOnce and PlayLoop, which drive the
// animators directly.
void BattleUnitActor::RequestMotion(std::int32_t motion) {
    BattleUnitView& view = GetView();
    if (view.motion == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no motion controller");
    view.motion->SetMotion(motion);
}

BattleSpriteRenderer& BattleUnitActor::BodyRenderer() {
    BattleUnitView& view = GetView();
    if (view.body == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no body renderer");
    return *view.body;
}

// Stricter than HideHands: a view that is not a party unit's is an error here too, because a
// weapon pose cannot be shown without hands.
PartyUnitView& BattleUnitActor::HandedView() {
    auto* party = dynamic_cast<PartyUnitView*>(&GetView());
    if (party == nullptr || party->firstHand == nullptr || party->secondHand == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no hands to pose");
    return *party;
}

// Shared by the raise and strike handlers of both hands. The raise computes attackKind and hides
// both hands before one is shown; the strike computes nothing and relies on the value left by the
// raise.
void BattleUnitActor::EnterWeaponPose(bool firstHand, bool strike) {
    PartyUnitView& view = HandedView();
    if (strike) {
        // The strike ends the hand's look.
        StopEffectSlots();
    } else {
        ComputeAttackKind();
        HideHands();
    }
    BattleWeaponSprite& hand = firstHand ? *view.firstHand : *view.secondHand;
    // The weapons whose hand stays hidden in these poses.
    const std::int32_t weapon = hand.GetWeaponId();
    const bool hidden = weapon == kHiddenHandWeapons[0] || weapon == kHiddenHandWeapons[1];
    if (strike)
        hand.ShowSecondFrame();
    else
        hand.ShowFirstFrame();
    // A hidden weapon still gets its frame set, but its object is not switched on. On a strike it
    // is not switched off either.
    if (!hidden)
        hand.gameObject()->SetActive(true);
    // The body's pose by the first hand's weapon kind (1 or 2; another kind keeps the body's animation): a
    // pair of animations, the strike taking the other kind's pair, the second hand the pair's other order,
    // and a mirrored body the pair's second.
    const std::int32_t kind = view.firstHand->GetLookKind();
    if (kind == 1 || kind == 2) {
        // Kind 1 raises with the pair 9 and 6 and strikes with 8 and 5; kind 2 does the reverse. A
        // second-hand raise with kind 1 swaps to 6 and 9, so a mirrored body plays 9. The kind is
        // read from the first hand even when the second one is posed.
        const bool ninePair = (kind == 1) != strike;
        std::int32_t first = ninePair ? 9 : 8;
        std::int32_t second = ninePair ? 6 : 5;
        if (!firstHand)
            std::swap(first, second);
        PlayOnce(BodyAnimator(view).mirrored ? second : first);
    }
    // Applies to whatever animation is now set, including the one kept when the kind is neither 1
    // nor 2.
    SetCycle(kWeaponPoseCycle);
    if (!strike)
        return;
    if (firstHand && hidden &&
        CommandKind(ExecutingAction() != nullptr ? ExecutingAction()->GetFirstCommand() : nullptr) ==
            kAttackKind &&
        attackKind == 1) {
        // Makes the present place the start of the step. EnterStepBack takes startPosition as its
        // destination, so unless ShouldSkipStep replaces it the unit does not walk back.
        startPosition = view.GetActorLocalPosition();
        targetPosition = startPosition;
    }
    if (!firstHand)
        PlayOnce(kStrikeEndMotion);
}

// Starts the fade from level 0 with the body's colour reset to white, and pins both ends of the
// movement to the present place.
void BattleUnitActor::EnterFadeIn() {
    startPosition = GetView().GetActorLocalPosition();
    targetPosition = startPosition;
    BattleSpriteRenderer& body = BodyRenderer();
    body.SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    body.SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
    timer = 0.0f;
}

void BattleUnitActor::UpdateFadeIn() {
    timer += eng::Time::deltaTime();
    BattleSpriteRenderer& body = BodyRenderer();
    // The seconds passed are written directly as the level, so after 0.25 seconds it is 0.25. The
    // last write can lie slightly above 1.
    body.SetFloat(BattleSpriteRenderer::kFadeLevelProperty, timer);
    if (timer <= kFadeInLength)
        return;
    // EnterCollapsed sets this switch to 0 before it asks for the fade; it is set back to 1 once
    // the fade is over.
    if (body.GetFloat(BattleSpriteRenderer::kFadeSwitchProperty) == 0.0f)
        body.SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 1.0f);
    RequestIdle();
}

void BattleUnitActor::EnterRowMove(const char* animation, std::int32_t layoutGroup) {
    PlayLoop(animation);
    startPosition = GetView().GetActorLocalPosition();
    // Formation kind 4 has no rows to change between, so the unit plays the move animation in
    // place.
    targetPosition = BattleManager::Instance().GetFormationKind() == 4
                         ? startPosition
                         : BattleUtility::GetFormationPosition(layoutGroup, intValue);
    ResetTimer();
}

// Lays the unit down, then checks whether it is in fact alive again. If so, the fade back in is
// requested at once.
void BattleUnitActor::EnterCollapsed() {
    PlayLoop(MotionNameTable::Get(kCollapsedMotion));
    BattleUnitView& view = GetView();
    const BattleUnit* unit = nullptr;
    // The view holds no link to its unit, so the unit is found by the motion controller both
    // share. With several matches the last one counts; with none the unit stays down.
    for (BattleUnit* candidate : BattleManager::Instance().GetAllUnits())
        if (candidate != nullptr && view.motion != nullptr && candidate->GetMotionControl() == view.motion)
            unit = candidate;
    const BattleUnitStatus* parameters = unit != nullptr ? unit->GetParameters() : nullptr;
    // While the main event script runs it holds the battle: a down unit stays down.
    const bool eventHolds = EventManager::HasInstance() && EventManager::Instance() != nullptr &&
                            EventManager::Instance()->IsMainRunnable();
    if (!eventHolds && parameters != nullptr && parameters->GetCurrentHp() > 0) {
        // A unit that is alive again fades back in.
        BodyRenderer().SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
        RequestMotion(kFadeInRequest);
        return;
    }
    // Only a unit that stays down gets its colour reset here; for one that returns, EnterFadeIn
    // does it.
    BodyRenderer().SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace game
