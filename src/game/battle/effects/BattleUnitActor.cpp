#include "game/battle/effects/BattleUnitActor.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"

namespace game {

namespace {

// The handlers of the states this actor shows (ActorStateMachineBase's table).
constexpr std::int32_t kIdleEnter = 1;
constexpr std::int32_t kStandEnter = 2;
constexpr std::int32_t kHopUpdate = 92;
constexpr std::int32_t kHopExit = 93;

constexpr std::int32_t kIdleMotion = 0;
constexpr std::int32_t kStandMotion = 7;
constexpr std::int32_t kHopMotion = 57;

BattleUnitSpriteAnimator& BodyAnimator(BattleUnitView& view) {
    if (view.bodyAnimator == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no body animator");
    return *view.bodyAnimator;
}

}  // namespace

void BattleUnitActor::Setup(ActorView* view, eng::Transform* holder) {
    auto* unitView = dynamic_cast<BattleUnitView*>(view);
    if (view != nullptr && unitView == nullptr)
        throw eng::InvalidCastException("BattleUnitActor::Setup: the view is not a battle unit's view");
    view_ = unitView;
    viewHolder_ = holder;
    busy = false;
    ActorStateMachineBase::Setup(view, holder);
}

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

bool BattleUnitActor::CanProceed() {
    return BodyAnimator(GetView()).finished && !busy;
}

void BattleUnitActor::SetRecord(const MasterRecord* monster) {
    record = monster;
    BattleUnitView& view = GetView();
    BodyAnimator(view).mirrored = record != nullptr;
    if (view.secondAnimator != nullptr)
        view.secondAnimator->mirrored = record != nullptr;
}

void BattleUnitActor::PlayOnce(const std::string& name) {
    BattleUnitView& view = GetView();
    BodyAnimator(view).PlayOnce(name);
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
    if (name == kMoveAnimationA || name == kMoveAnimationB)
        SetCycle(kMoveCycle);
}

void BattleUnitActor::SetCycle(float seconds) {
    if (view_ == nullptr)
        return;
    BodyAnimator(*view_).duration = seconds;
    if (view_->secondAnimator != nullptr)
        view_->secondAnimator->duration = seconds;
}

void BattleUnitActor::MoveStraight(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    const float t = timer / duration;
    const float height = view.GetActorLocalPosition().y;
    startPosition.y = height;
    targetPosition.y = height;
    if (t >= 1.0f) {
        view.SetActorLocalPosition(targetPosition);
        RequestIdle();
        return;
    }
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
}

void BattleUnitActor::HopArc(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    float t = timer / stepDuration;
    if (std::isnan(t))
        t = 0.0f;
    if (t >= 1.0f) {
        view.SetActorLocalPosition(targetPosition);
        return;
    }
    arcPosition = eng::Vector3::Lerp(startPosition, targetPosition, t);
    arcPosition.y += 4.0f * (t - t * t) * hopHeight;
    view.SetActorLocalPosition(arcPosition);
}

void BattleUnitActor::ReturnMove(float speed) {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime() * speed;
    const float t = 2.0f * timer;
    view.SetActorLocalPosition(t >= 1.0f ? targetPosition
                                         : eng::Vector3::Lerp(startPosition, targetPosition, t));
}

void BattleUnitActor::RunHandler(std::int32_t handler) {
    switch (handler) {
        case kIdleEnter:
            EnterIdle();
            return;
        case kStandEnter:
            PlayOnce(kStandMotion);
            return;
        case kHopUpdate:
            UpdateHop();
            return;
        case kHopExit:
            PlayOnce(kIdleMotion);
            return;
        default:
            ActorStateMachineBase::RunHandler(handler);
    }
}

void BattleUnitActor::EnterIdle() {
    HideHands();
    PlayOnce(kIdleMotion);
}

void BattleUnitActor::Hop(std::int32_t count) {
    PlayOnce(kHopMotion);
    startPosition = GetView().GetActorLocalPosition();
    hopOrigin = startPosition;
    timer = 0.0f;
    hopCount = count;
    hopsDone = 1;
}

void BattleUnitActor::UpdateHop() {
    BattleUnitView& view = GetView();
    timer += eng::Time::deltaTime();
    if (timer <= kHopLength) {
        // The hop runs at twice the clock: each one is over in half its timer length.
        timer += eng::Time::deltaTime();
        const float t = 2.0f * timer;
        eng::Vector3 position = startPosition;
        if (t < 1.0f)
            position.y += 4.0f * kHopHeight * (t - t * t);
        view.SetActorLocalPosition(position);
        return;
    }
    if (hopsDone >= hopCount) {
        PlayOnce(kIdleMotion);
        return;
    }
    timer = 0.0f;
    ++hopsDone;
}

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
    BattleUnitView& view = GetView();
    if (view.motion == nullptr)
        throw eng::NullReferenceException("BattleUnitActor: the unit's view has no motion controller");
    view.motion->SetMotion(kIdleMotion);
}

}  // namespace game
