/*
 * Plays the states of a party unit on its battle view: RunHandler takes a handler number and
 * starts poses, moves, fades or overlays, leaving the numbers it has no case for to the base
 * class. Enter handlers of the moves set the start and target points that MoveStraight later
 * blends between, so they have to run before the matching updates. homePosition outlives a single
 * move and is where a step back ends. The view is reached through accessors that throw when a
 * needed part is missing. Finished moves and fades ask the motion controller for the idle motion.
 */
#include "game/battle/effects/PartyUnitActor.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitOverlay.h"
#include "game/core/HorizontalShaker.h"
#include "game/core/StateMachine.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The handlers of the states this actor shows (ActorStateMachineBase's table).
enum Handler : std::int32_t {
    // The gaps in the numbering, such as 9 to 12, have no case in RunHandler and go on to the base
    // class.
    kPartyIdleEnter = 1,
    kPartyStandEnter = 2,
    kPartyWalkInEnter = 3,
    kPartyWalkInUpdate = 4,
    kPartyWalkInExit = 5,
    kPartyFadeInEnter = 6,
    kPartyFadeInUpdate = 7,
    kPartyFadeInExit = 8,
    kPartyStepOutEnter = 13,
    kPartyStepOutUpdate = 14,
    kPartyStepBackEnter = 16,
    kPartyStepBackUpdate = 17,
    kPartyEscapeEnter = 19,
    kPartyEscapeUpdate = 20,
    kPartyFrontRowEnter = 21,
    kPartyFrontRowUpdate = 22,
    kPartyBackRowEnter = 23,
    kPartyBackRowUpdate = 24,
    kPartyRaiseFirstEnter = 26,
    kPartyRaiseSecondEnter = 27,
    kPartyStrikeFirstEnter = 28,
    kPartyStrikeSecondEnter = 30,
    kPartyGuardEnter = 31,
    kPartyChantStartEnter = 32,
    kPartyChantEnter = 34,
    kPartyHurtEnter = 35,
    kPartySwayEnter = 38,
    kPartySwayExit = 40,
    kPartyCastEnter = 41,
    kPartyCastUpdate = 42,
    kPartyCastExit = 43,
    kPartyFallEnter = 44,
    kPartyCollapsedEnter = 47,
    kPartyWeakEnter = 48,
    kPartyCrouchEnter = 50,
    kPartyCrouchUpdate = 51,
    kPartyLoopEnter = 52,
    kPartyValueAMoveEnter = 53,
    kPartyValueAMoveUpdate = 54,
    kPartyBesideEnter = 57,
    kPartyBesideExit = 59,
    kPartyOverlayUpdate = 65,
    kPartyOverlayExit = 66,
};

// The two speeds scale the move's timer, not a distance: for the same duration, a step at 4
// arrives five times as soon as a walk at 0.8, however far apart the end points are.
constexpr float kPartyWalkSpeed = 0.8f;
constexpr float kPartyStepSpeed = 4.0f;
constexpr float kPartyPoseCycle = 0.1f;
constexpr float kPartyChantStartCycle = 0.1f;
constexpr float kPartyCastCycle = 0.2f;
// The fade back in's request to the motion controller, and the idle one.
constexpr std::int32_t kPartyFadeInRequest = 7;
constexpr std::int32_t kPartyIdleMotion = 0;
// The hurt sway: period, amplitude, pause and swings of the view's shaker.
constexpr float kPartySwayPeriod = 0.2f;
constexpr std::int32_t kPartySwayAmplitude = 2;
constexpr float kPartySwayPause = 999.0f;
constexpr std::int32_t kPartySwaySwings = 1;
// The vector equality of the moves: squared distance below this.
constexpr float kPartySamePointSquared = 1e-10f;

std::string PartyViewName(const BattleUnitView& view) {
    return "'" + view.gameObject()->name() + "'";
}

// Left squared so that it can be held against kPartySamePointSquared, whose 1e-10 stands for a
// distance of 0.00001.
float PartySquaredDistance(const eng::Vector3& a, const eng::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The weapon category of a hand: 1 when it holds nothing.
std::int32_t HandWeaponCategory(const BattleWeaponSprite& hand) {
    return hand.GetLookKind();
}

void ShowPartyHand(BattleWeaponSprite& hand, bool shown) {
    hand.gameObject()->SetActive(shown);
}

}  // namespace

// A null view is accepted here and leaves GetView to find one through the holder. A view of
// another type throws before any member is changed.
void PartyUnitActor::Setup(ActorView* view, eng::Transform* holder) {
    auto* unitView = dynamic_cast<BattleUnitView*>(view);
    if (view != nullptr && unitView == nullptr)
        throw eng::InvalidCastException("PartyUnitActor::Setup: the view is not a battle unit's view");
    view_ = unitView;
    viewHolder_ = holder;
    ActorStateMachineBase::Setup(view, holder);
}

// Hands out the stored view, and when that reads as null looks for one on the holder's object and
// stores it again. It throws if there is still none, so callers can use the reference without a
// check.
BattleUnitView& PartyUnitActor::GetView() {
    if (view_ == nullptr) {
        Log::Instance().Write(LogLevel::General,
                              "PartyUnitActor: the unit's view was lost; looking it up again");
        view_ = viewHolder_ != nullptr ? viewHolder_->gameObject()->GetComponent<BattleUnitView>() : nullptr;
    }
    if (view_ == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the unit has no view");
    return *view_;
}

// Like the accessors that follow, this turns a missing part into an exception that names the view,
// so the code using the part needs no null check of its own.
BattleUnitSpriteAnimator& PartyUnitActor::BodyAnimator() {
    BattleUnitView& view = GetView();
    if (view.bodyAnimator == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no body animator");
    return *view.bodyAnimator;
}

BattleSpriteRenderer& PartyUnitActor::BodyRenderer() {
    BattleUnitView& view = GetView();
    if (view.body == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no body renderer");
    return *view.body;
}

BattleSpriteRenderer& PartyUnitActor::SecondRenderer() {
    BattleUnitView& view = GetView();
    if (view.secondRenderer == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no second renderer");
    return *view.secondRenderer;
}

UnitMotionController& PartyUnitActor::Motion() {
    BattleUnitView& view = GetView();
    if (view.motion == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no motion controller");
    return *view.motion;
}

// Both hands must be present even when the caller touches only one. Since the idle state hides the
// hands through here, a view that is not a PartyUnitView cannot enter idle without an exception.
PartyUnitView& PartyUnitActor::HandedView() {
    BattleUnitView& view = GetView();
    auto* party = dynamic_cast<PartyUnitView*>(&view);
    if (party == nullptr || party->firstHand == nullptr || party->secondHand == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " lacks a hand");
    return *party;
}

// Looks at the body animation alone; a move, a fade or an overlay still under way does not hold
// this back.
bool PartyUnitActor::CanProceed() {
    return BodyAnimator().finished;
}

void PartyUnitActor::SetFlip(bool mirrored) {
    eng::Transform* own = GetView().transform();
    eng::Vector3 scale = own->localScale();
    // Taking the absolute value first makes the call repeatable: a scale of -1.5 stays -1.5 when
    // mirrored again and becomes 1.5 when not mirrored, while its size is kept.
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    own->set_localScale(scale);
}

// Gathers the frames before registering them, so an unknown sprite name throws without leaving a
// partly built animation. The result is stored under loopName, the name the loop state plays, so
// loopName has to be set before this call.
bool PartyUnitActor::SetLoopAnimation(const std::vector<std::string>& names) {
    BattleUnitSpriteAnimator& animator = BodyAnimator();
    std::vector<eng::Sprite*> frames;
    frames.reserve(names.size());
    for (const std::string& name : names) {
        const auto found = animator.spriteByName.find(name);
        if (found == animator.spriteByName.end())
            throw eng::KeyNotFoundException("PartyUnitActor::SetLoopAnimation: no sprite '" + name + "'");
        frames.push_back(found->second);
    }
    return animator.AddAnimation(loopName, std::move(frames));
}

void PartyUnitActor::PlayOnce(const std::string& name) {
    BodyAnimator().PlayOnce(name);
}

// The number is a key of MotionNameTable and has nothing to do with state keys, handler numbers or
// the keys of EnterFallbackPose: PlayOnce(13) and EnterFallbackPose(13) are unrelated.
void PartyUnitActor::PlayOnce(std::int32_t motion) {
    PlayOnce(MotionNameTable::Get(motion));
}

void PartyUnitActor::PlayLoop(const std::string& name) {
    BodyAnimator().PlayLoop(name);
}

void PartyUnitActor::SetCycle(float seconds) {
    BodyAnimator().duration = seconds;
}

// Goes to the motion controller, whereas the Play methods drive the body animator directly.
void PartyUnitActor::RequestMotion(std::int32_t motion) {
    Motion().SetMotion(motion);
}

void PartyUnitActor::HideHands() {
    PartyUnitView& view = HandedView();
    ShowPartyHand(*view.firstHand, false);
    ShowPartyHand(*view.secondHand, false);
}

// Advances the current move by one frame. With a duration of 0.4 and a speed of 4 the timer needs
// 0.1 s of frame time to arrive. Once there, each further call places the actor on the target and
// asks for idle again until the state changes.
void PartyUnitActor::MoveStraight(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    float t = timer / duration;
    // Both end points take the actor's present height each frame, so the blend moves it in x and z
    // and leaves a height set elsewhere alone.
    const float height = view.GetActorLocalPosition().y;
    startPosition.y = height;
    targetPosition.y = height;
    t = t < 0.0f ? 0.0f : t;
    if (t >= 1.0f) {
        view.SetActorLocalPosition(targetPosition);
        RequestMotion(kPartyIdleMotion);
        return;
    }
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
}

void PartyUnitActor::StartWalkIn() {
    BattleUnitView& view = GetView();
    const eng::Vector3 standing = view.GetActorLocalPosition();
    startPosition = standing;
    // A zero returnPoint means that none was set. Otherwise the unit walks from where it stands to
    // that point, which PrepareEscape is one place to fill in.
    if (PartySquaredDistance(returnPoint, eng::Vector3()) >= kPartySamePointSquared) {
        targetPosition = returnPoint;
    } else {
        // From beyond the screen's right edge by the body's half width, measured from the front row's base.
        const float base = static_cast<float>(GameConstants::GetInt(BattleUtility::kFormationRow1XKey));
        // For example, standing at 3 with a body width of 2, a screen point of 8 and a base of 5,
        // the walk starts at 3 + 1 + 8 - 5 = 7 and ends at 3.
        startPosition.x =
            standing.x + 0.5f * view.GetBodyWidth() + BattleUtility::GetScreenPointOfCamera3() - base;
        targetPosition = standing;
    }
    view.transform()->set_position(startPosition);
    // Later steps back end where this walk ends, not where it began.
    homePosition = targetPosition;
    PlayLoop(BattleUnitSpriteAnimator::kAnimWalkForward);
}

// A chanting unit goes to a fixed x and keeps its own y and z; any other goes to its place in
// formation group 1, short of it by kStepGap in x. homePosition is left alone so that
// PrepareReturnHome can undo the step.
void PartyUnitActor::PrepareStepForward() {
    startPosition = GetView().GetActorLocalPosition();
    if (Motion().IsChanting()) {
        targetPosition = {kChantPlaceX, startPosition.y, startPosition.z};
    } else {
        const eng::Vector3 place = BattleUtility::GetFormationPosition(1, intValue);
        targetPosition = {place.x - kStepGap, place.y, place.z};
    }
    ResetTimer();
}

// Depends on homePosition having been set earlier, as the walk in, the row moves and the value A
// move do.
void PartyUnitActor::PrepareReturnHome() {
    targetPosition = homePosition;
    startPosition = GetView().GetActorLocalPosition();
    ResetTimer();
}

void PartyUnitActor::PrepareEscape() {
    BattleUnitView& view = GetView();
    startPosition = view.GetActorLocalPosition();
    // Half the body width beyond the screen point puts the whole body past it, taking the position
    // as the body's middle. The point is also kept as returnPoint, which StartWalkIn tests, while
    // homePosition stays as it was.
    targetPosition = {BattleUtility::GetScreenPointOfCamera3() + 0.5f * view.GetBodyWidth(), startPosition.y,
                      startPosition.z};
    returnPoint = targetPosition;
    ResetTimer();
}

// The new row's place becomes home at once, before the walk is done, so a step back that
// interrupts or follows the move goes to the new row.
void PartyUnitActor::PrepareRowMove(std::int32_t layoutGroup) {
    startPosition = GetView().GetActorLocalPosition();
    targetPosition = BattleUtility::GetFormationPosition(layoutGroup, intValue);
    homePosition = targetPosition;
    ResetTimer();
}

// Compares the two end points of the move, not the actor's present position, and ignores z. If
// they coincide there is nothing to walk, so the actor is put on the target and idle is requested;
// the timer restarts in both cases.
void PartyUnitActor::FinishIfArrived() {
    const float dx = startPosition.x - targetPosition.x;
    const float dy = startPosition.y - targetPosition.y;
    if (dx * dx + dy * dy < kPartySamePointSquared) {
        GetView().SetActorLocalPosition(targetPosition);
        RequestMotion(kPartyIdleMotion);
    }
    timer = 0.0f;
}

// Only x comes from valueA. As with a row move, the target also becomes the new home.
void PartyUnitActor::PrepareValueAMove() {
    startPosition = GetView().GetActorLocalPosition();
    targetPosition = {valueA, startPosition.y, startPosition.z};
    homePosition = targetPosition;
    ResetTimer();
}

void PartyUnitActor::StartOverlay() {
    BattleUnitView& view = GetView();
    if (view.overlay == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no overlay");
    UiExtensions::SetComponentActive(view.overlay.get(), true);
    view.overlay->StartFrames();
}

void PartyUnitActor::StartOverlayWithPose() {
    StartOverlay();
    PlayOnce(2);
}

void PartyUnitActor::HideOverlay() {
    // The view as it is: a view that went is not looked up again here.
    if (view_ == nullptr || view_->overlay == nullptr)
        throw eng::NullReferenceException("PartyUnitActor::HideOverlay: the unit's view has no overlay");
    UiExtensions::SetComponentActive(view_->overlay.get(), false);
}

// Picks the overlay picture by the id of the current action's first command and by the body's
// animation frame, so the overlay keeps step with the cast pose. An absent action, command list or
// record throws, each with its own message.
void PartyUnitActor::UpdateCastOverlay() {
    BattleUnitView& view = GetView();
    if (view.overlay == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no overlay");
    UiExtensions::SetComponentActive(view.overlay.get(), true);
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " casts without a current action");
    // An empty list is refused here as well as a null one, before the first command is asked for.
    if (action->commands == nullptr || action->commands->empty())
        throw eng::IndexOutOfRangeException("PartyUnitActor: the view " + PartyViewName(view) +
                                            " casts an action without commands");
    const MasterRecord* command = action->GetFirstCommand();
    if (command == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " casts an action whose first command has no record");
    const std::int32_t id = command->GetId();
    switch (BodyAnimator().CurrentFrameIndex()) {
        case 0:
            view.overlay->ShowFrame0(id);
            return;
        case 1:
            view.overlay->ShowFrame1(id);
            return;
        // From the third frame on, the overlay keeps what it last showed.
        default:
            return;
    }
}

// Keys 12 and 14 use the first hand, 13 and 15 the second; 12 and 13 show the hand's first frame,
// 14 and 15 its second. For weapon category 2 in the first hand, key 12 gives pose 8 and key 14
// pose 9, while category 1 gives them the other way round.
void PartyUnitActor::EnterFallbackPose(std::int32_t key) {
    PartyUnitView& view = HandedView();
    const bool firstHand = key == 12 || key == 14;
    BattleWeaponSprite& hand = firstHand ? *view.firstHand : *view.secondHand;
    const std::int32_t category = HandWeaponCategory(hand);
    // The body's pose by the hand's weapon category; 0 for none.
    std::int32_t animation = 0;
    switch (key) {
        case 12:
            animation = category == 1 || category == 4 ? 9 : category == 2 || category == 3 ? 8 : 0;
            break;
        case 13:
            animation = category == 1 ? 6 : category == 2 ? 5 : category == 3 || category == 4 ? 9 : 0;
            break;
        case 14:
            animation = category == 1 || category == 4 ? 8 : category == 2 || category == 3 ? 9 : 0;
            break;
        default:
            // Key 15 takes pose 5 whatever the hand holds.
            animation = 5;
            break;
    }
    // Both hands are hidden first so that just the one in use is seen. Keys 14 and 15 skip this
    // and leave the other hand as it was.
    if (key == 13) {
        HideHands();
        hand.ShowFirstFrame();
        ShowPartyHand(hand, true);
    } else if (key == 14 || key == 15) {
        ShowPartyHand(hand, true);
        hand.ShowSecondFrame();
    }
    // A category outside 1 to 4 leaves 0 for keys 12 to 14; the body then keeps its present
    // animation, though the hand is still shown and the cycle still set.
    if (animation != 0)
        PlayOnce(animation);
    if (key == 12) {
        HideHands();
        hand.ShowFirstFrame();
        ShowPartyHand(hand, true);
    }
    SetCycle(kPartyPoseCycle);
}

// Makes the body and the second renderer white with zero alpha and hides the second one, so that
// UpdateFadeIn can raise the body's alpha from nothing. The timer has to restart here because the
// alpha is computed from it.
void PartyUnitActor::EnterFadeIn() {
    BattleSpriteRenderer& body = BodyRenderer();
    BattleSpriteRenderer& second = SecondRenderer();
    const eng::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    body.SetFloatB(BattleSpriteRenderer::kFadeLevelProperty, 0);
    if (body.GetMaterial() == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(GetView()) +
                                          " has a body without a material");
    body.GetMaterial()->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    body.SetColor(BattleSpriteRenderer::kBodyColorProperty, clear);
    body.SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 1.0f);
    second.SetColor(BattleSpriteRenderer::kBodyColorProperty, clear);
    second.SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 1.0f);
    UiExtensions::SetComponentActive(&second, false);
    timer = 0.0f;
}

// Alpha is the elapsed share of kFadeInLength, so halfway through it is 0.5. The second renderer
// is kept clear throughout.
void PartyUnitActor::UpdateFadeIn() {
    timer += eng::Time::deltaTime();
    BattleSpriteRenderer& body = BodyRenderer();
    if (body.GetMaterial() == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(GetView()) +
                                          " has a body without a material");
    // Straight on the material: the fade is the body's own, not an override to restore.
    body.GetMaterial()->SetColor(BattleSpriteRenderer::kBodyColorProperty,
                                 eng::Color(1.0f, 1.0f, 1.0f, timer / kFadeInLength));
    SecondRenderer().SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (timer <= kFadeInLength)
        return;
    UnitMotionController& motion = Motion();
    motion.SetMotion(kPartyIdleMotion);
    // Idle is requested first; when the controller then reports itself locked, the actor changes
    // state itself, back to the one before the fade.
    if (motion.IsLocked())
        ChangeState(GetStateMachine()->PreviousKey());
}

void PartyUnitActor::EnterCollapsed() {
    PlayLoop(MotionNameTable::Get(3));
    UiExtensions::SetComponentActive(&SecondRenderer(), false);
    const BattleUnit* unit = Motion().FindOwnUnit();
    const BattleUnitStatus* parameters = unit != nullptr ? unit->GetParameters() : nullptr;
    // A missing unit or missing parameters counts as having no HP, so the unit stays down.
    if (parameters == nullptr || parameters->GetCurrentHp() <= 0)
        return;
    // A unit that has HP again fades back in.
    BattleSpriteRenderer& body = BodyRenderer();
    if (body.GetMaterial() == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(GetView()) +
                                          " has a body without a material");
    // The switch that EnterFadeIn sets to 1 is put to 0 before the fade is requested.
    body.GetMaterial()->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    RequestMotion(kPartyFadeInRequest);
}

void PartyUnitActor::EnterHurtSway() {
    BattleUnitView& view = GetView();
    PlayOnce(2);
    // Saved before the shaker starts, so it holds the place without any sway in it.
    savedPosition = view.GetActorLocalPosition();
    if (view.shaker == nullptr)
        throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(view) +
                                          " has no sway widget");
    view.shaker->Start(kPartySwayPeriod, kPartySwayAmplitude, kPartySwayPause, kPartySwaySwings);
    view.shaker->SetOneSided(true);
}

// Every case returns, so a number handled here does not reach the base class as well.
void PartyUnitActor::RunHandler(std::int32_t handler) {
    switch (handler) {
        case kPartyIdleEnter:
            // Puts away a hand that a raise or strike pose may have left showing.
            HideHands();
            PlayOnce(0);
            return;
        case kPartyStandEnter:
            PlayOnce(7);
            return;
        case kPartyWalkInEnter:
            StartWalkIn();
            return;
        // Walking in and escaping share the slow speed; the other moves below use the step speed.
        case kPartyWalkInUpdate:
        case kPartyEscapeUpdate:
            MoveStraight(kPartyWalkSpeed);
            return;
        case kPartyWalkInExit:
            // The start is moved to wherever the walk ended, even if it was cut short.
            startPosition = GetView().GetActorLocalPosition();
            return;
        case kPartyFadeInEnter:
            EnterFadeIn();
            return;
        case kPartyFadeInUpdate:
            UpdateFadeIn();
            return;
        case kPartyFadeInExit:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkBack);
            return;
        case kPartyStepOutEnter:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkForward);
            PrepareStepForward();
            return;
        case kPartyStepBackEnter:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkBack);
            PrepareReturnHome();
            return;
        case kPartyEscapeEnter:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkBack);
            PrepareEscape();
            return;
        case kPartyFrontRowEnter:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkForward);
            PrepareRowMove(1);
            return;
        case kPartyBackRowEnter:
            PlayLoop(BattleUnitSpriteAnimator::kAnimWalkBack);
            PrepareRowMove(2);
            return;
        case kPartyStepOutUpdate:
        case kPartyStepBackUpdate:
        case kPartyFrontRowUpdate:
        case kPartyBackRowUpdate:
        // One update serves all these moves because their enter handlers have already set the end
        // points and the timer.
        case kPartyValueAMoveUpdate:
            MoveStraight(kPartyStepSpeed);
            return;
        case kPartyRaiseFirstEnter:
            EnterFallbackPose(12);
            return;
        case kPartyRaiseSecondEnter:
            EnterFallbackPose(13);
            return;
        case kPartyStrikeFirstEnter:
            EnterFallbackPose(14);
            return;
        case kPartyStrikeSecondEnter:
            EnterFallbackPose(15);
            return;
        case kPartyGuardEnter:
            PlayOnce(13);
            return;
        case kPartyChantStartEnter:
            PlayOnce(BattleUnitSpriteAnimator::kAnimChantStart);
            SetCycle(kPartyChantStartCycle);
            return;
        case kPartyChantEnter:
            PlayLoop(MotionNameTable::Get(11));
            return;
        case kPartyHurtEnter:
            PlayOnce(2);
            return;
        case kPartySwayEnter:
            EnterHurtSway();
            return;
        case kPartySwayExit:
            if (GetView().shaker == nullptr)
                throw eng::NullReferenceException("PartyUnitActor: the view " + PartyViewName(GetView()) +
                                                  " has no sway widget");
            // Stops the shaker that EnterHurtSway started, however the state is left.
            GetView().shaker->Stop();
            return;
        case kPartyCastEnter:
            PlayOnce(BattleUnitSpriteAnimator::kAnimCast);
            SetCycle(kPartyCastCycle);
            return;
        case kPartyCastUpdate:
            UpdateCastOverlay();
            return;
        case kPartyCastExit:
        case kPartyOverlayExit:
            HideOverlay();
            return;
        case kPartyFallEnter:
            // Here 23 is a state key, not handler 23, the back row's enter. The fall state plays
            // nothing itself and passes straight on.
            ChangeState(23);
            return;
        case kPartyCollapsedEnter:
            EnterCollapsed();
            return;
        case kPartyWeakEnter:
            PlayLoop(MotionNameTable::Get(12));
            // The cycle comes from the loopCycle member, unlike the fixed ones of the poses and
            // the cast.
            SetCycle(loopCycle);
            return;
        case kPartyCrouchEnter:
            PlayOnce(4);
            return;
        case kPartyCrouchUpdate:
            // Back to idle once a row walk (9 or 11) led here; asked every frame while it did.
            if (GetPreviousState() == 9 || GetPreviousState() == 11)
                RequestMotion(kPartyIdleMotion);
            return;
        case kPartyLoopEnter:
            PlayLoop(loopName);
            return;
        case kPartyValueAMoveEnter:
            PrepareValueAMove();
            return;
        case kPartyBesideEnter:
            PlayOnce(7);
            // The unit jumps beside auxPosition without a walk. Leaving the state puts it on
            // homePosition, which need not be where it stood on entry.
            GetView().SetActorLocalPosition({auxPosition.x - kStepGap, auxPosition.y, auxPosition.z});
            return;
        case kPartyBesideExit:
            GetView().SetActorLocalPosition(homePosition);
            return;
        case kPartyOverlayUpdate:
            // Run from the update handler, so the overlay is switched on and its frames started
            // again at each update of this state.
            StartOverlay();
            return;
        default:
            ActorStateMachineBase::RunHandler(handler);
    }
}

}  // namespace game
