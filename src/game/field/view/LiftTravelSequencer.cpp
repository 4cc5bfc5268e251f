/*
 * Carries a field actor through the air to another tile, driven by a small state machine that
 * Update advances. ChangeState is where the lift, travel and lower steps begin, and leaving the
 * lowering state runs Finish, which puts the traveller down and calls back; Abort takes the same
 * way out. The height goes into the visual offset while the route moves the actor itself, so the
 * companion can follow the plain position.
 */
#include "game/field/view/LiftTravelSequencer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// An actor without a visual, or with one that is not a Behaviour, fails the cast and that part is
// skipped; the actor's own effect companion gets the same switch.
void SetRenderersEnabled(FieldActor& actor, bool enabled) {
    if (auto* renderer = dynamic_cast<eng::Behaviour*>(actor.GetVisual()))
        renderer->set_enabled(enabled);
    if (actor.effectCompanion)
        actor.effectCompanion->set_enabled(enabled);
}

// The effect motions are the companion's own; a motion set without them is named, and the sequence goes on.
void PlayEffect(FieldActor& actor, const char* motion) {
    try {
        actor.PlayMotion(motion, std::optional<bool>(true), std::nullopt);
    } catch (const eng::KeyNotFoundException& error) {
        eng::Debug::LogWarning(
            fmt::format("LiftTravelSequencer: the companion cannot play \"{}\": {}", motion, error.what()));
    }
}

void SetRegistered(FieldActor& actor, bool registered) {
    if (auto* member = actor.gameObject()->GetComponent<GroupMember>()) {
        if (registered)
            ObjectGroupRegistry::Instance().Register(member);
        else
            ObjectGroupRegistry::Instance().Unregister(member);
    }
}

}  // namespace

// The first match wins: up beats everything, then right, and left counts only without down. So 9
// (up and left) gives up, 12 (down and left) gives down, and 0 falls through to down.
const char* LiftTravelSequencer::MotionForFacing(std::int32_t flags) {
    if ((flags & 1) != 0)
        return FieldActorVisual::kUpMotion;
    if ((flags & 2) != 0)
        return FieldActorVisual::kRightMotion;
    if ((flags & 8) != 0 && (flags & 4) == 0)
        return FieldActorVisual::kLeftMotion;
    return FieldActorVisual::kDownMotion;
}

// Without a holder, a prefab or a created actor, companion_ stays as it was; the later steps test
// it for null and move the traveller without effects.
void LiftTravelSequencer::Setup(FieldMapBuilder& builder) {
    if (builder.GetHolder() == nullptr || !builder.GetPrefabs().actor)
        return;
    FieldActor* companion = builder.CreateActorObject();
    if (companion == nullptr)
        return;
    companion->gameObject()->set_name(kCompanionName);
    companion->SetVisualOffset(eng::Vector3{0.0f, -6.0f, 0.1f});
    SetRenderersEnabled(*companion, false);
    companion_ = companion;
}

void LiftTravelSequencer::Start(FieldActor* traveller, const eng::Vector3& destination,
                                const eng::Vector2Int& start, FieldMapController* controller,
                                std::function<void()> onFinished) {
    traveller_ = traveller;
    destination_ = destination;
    controller_ = controller;
    onFinished_ = std::move(onFinished);
    const std::int32_t layer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(destination.z));
    if (FieldActor* companion = companion_.get(); companion != nullptr && traveller != nullptr) {
        SetRegistered(*companion, true);
        companion->Place(traveller->transform()->position(), layer, 4);
        // Faded out at once here; BeginLift fades it in again and turns on the renderers that
        // Setup switched off.
        companion->FadeOut(0.0f);
    }
    // Without a controller the route stays empty: BeginTravel then starts no move, and Finish
    // leaves the traveller's position alone.
    route_.clear();
    if (controller != nullptr) {
        // The lifted traveller flies straight over whatever lies between, on the destination's floor.
        const auto floor = static_cast<float>(layer - 9);
        route_ = TileRouteBuilder::BuildRouteFrom(
            *controller, eng::Vector3{static_cast<float>(start.x), static_cast<float>(start.y), floor},
            eng::Vector3{destination.x, destination.y, floor});
    }
    ChangeState(1);
}

void LiftTravelSequencer::HideTraveller() {
    if (state_ == 1)
        if (FieldActor* traveller = traveller_.get())
            SetRenderersEnabled(*traveller, false);
}

void LiftTravelSequencer::Go() {
    if (state_ == 1)
        ChangeState(2);
}

void LiftTravelSequencer::Abort() {
    if (state_ == 0)
        return;
    ChangeState(0);
    Finish();
}

// The new state is stored before Finish runs, so a callback that calls Start leaves state 1 in
// place. The switch then works on the parameter, not on state_, and begins no step for the
// restarted sequence.
void LiftTravelSequencer::ChangeState(std::int32_t state) {
    const std::int32_t previous = state_;
    state_ = state;
    if (previous == 4)
        Finish();
    switch (state) {
        case 2:
            BeginLift();
            break;
        case 3:
            BeginTravel();
            break;
        case 4:
            BeginLower();
            break;
        default:
            break;
    }
}

void LiftTravelSequencer::SetOffset(float offset) {
    offset_ = offset;
    if (FieldActor* traveller = traveller_.get())
        traveller->SetVisualOffset(eng::Vector3{0.0f, offset, 0.0f});
}

void LiftTravelSequencer::FollowTraveller() {
    FieldActor* traveller = traveller_.get();
    FieldActor* companion = companion_.get();
    if (traveller != nullptr && companion != nullptr)
        companion->transform()->set_position(traveller->transform()->position());
}

void LiftTravelSequencer::BeginLift() {
    timer_ = 0.0f;
    FieldActor* traveller = traveller_.get();
    if (traveller == nullptr)
        return;
    SetRenderersEnabled(*traveller, false);
    const eng::Vector3 facing = traveller->GetFacing();
    traveller->PlayMotion(MotionForFacing(DirectionUtil::ToFlags(eng::Vector2{facing.x, facing.y})),
                          std::optional<bool>(true), std::nullopt);
    if (FieldActor* companion = companion_.get()) {
        companion->FadeIn(0.0f);
        SetRenderersEnabled(*companion, true);
        PlayEffect(*companion, kLiftMotion);
        FollowTraveller();
    }
}

void LiftTravelSequencer::BeginTravel() {
    // The path is built as a copy, so route_ still holds the plan for GetRoute. An empty route
    // queues nothing, and Update goes on to lowering once the actor has no queued path.
    if (FieldActor* traveller = traveller_.get(); traveller != nullptr && !route_.empty())
        traveller->MoveAlongPath(std::make_shared<FieldActor::Path>(route_), 6, std::string(), true);
}

void LiftTravelSequencer::BeginLower() {
    timer_ = 0.0f;
    FieldActor* traveller = traveller_.get();
    if (traveller == nullptr)
        return;
    // The traveller comes down facing left whatever way it took off; motion and facing are set
    // together so that they agree.
    traveller->PlayMotion(FieldActorVisual::kLeftMotion, std::optional<bool>(true), std::nullopt);
    traveller->SetFacing(eng::Vector2{-1.0f, 0.0f}, true);
    if (FieldActor* companion = companion_.get()) {
        PlayEffect(*companion, kLandMotion);
        FollowTraveller();
    }
}

void LiftTravelSequencer::Update() {
    switch (state_) {
        case 2:
            timer_ += eng::Time::deltaTime();
            // Whole pixels only: at 0.41 seconds, 0.41 / 0.8 * 40 is 20.5, which gives 20. The
            // clamp holds a long frame at 40.
            SetOffset(static_cast<float>(
                eng::Mathf::FloorToInt(eng::Mathf::Clamp01(timer_ / kLiftSeconds) * kLiftHeight)));
            if (timer_ >= kLiftSeconds) {
                ChangeState(3);
                timer_ = kLiftSeconds;
            }
            break;
        case 3: {
            FieldActor* traveller = traveller_.get();
            if (traveller == nullptr)
                break;
            if (!traveller->HasQueuedPath())
                ChangeState(4);
            FollowTraveller();
            break;
        }
        case 4:
            timer_ += eng::Time::deltaTime();
            // Counts down from 40, with the floor taken after the subtraction: at 0.41 seconds, 40
            // - 20.5 is 19.5, which gives 19.
            SetOffset(static_cast<float>(eng::Mathf::FloorToInt(
                static_cast<float>(kLiftHeight) - eng::Mathf::Clamp01(timer_ / kLiftSeconds) * kLiftHeight)));
            if (timer_ >= kLiftSeconds) {
                ChangeState(0);
                timer_ = kLiftSeconds;
            }
            break;
        default:
            break;
    }
}

void LiftTravelSequencer::Finish() {
    if (FieldActor* traveller = traveller_.get()) {
        // Dropped before the placement, since Abort can come while a path is still queued.
        traveller->ClearPath(true);
        if (controller_ != nullptr) {
            // Only x and y go through the tile conversion; z is the destination's base order as
            // given.
            const eng::Vector3 world =
                controller_->TileToWorld(eng::Vector3{destination_.x, destination_.y, 0.0f});
            traveller->transform()->set_position(eng::Vector3{world.x, world.y, destination_.z});
        }
        SetOffset(0.0f);
        SetRenderersEnabled(*traveller, true);
    }
    if (FieldActor* companion = companion_.get()) {
        companion->FadeOut(0.0f);
        SetRegistered(*companion, false);
    }
    // Taken out before the members are cleared and called last, so the callback finds the
    // traveller released and may call Start without its new callback being overwritten.
    std::function<void()> finished = std::exchange(onFinished_, nullptr);
    traveller_ = nullptr;
    controller_ = nullptr;
    if (finished)
        finished();
}

// Lets go without Finish: no callback runs, and the traveller's offset and renderers stay as they
// are. Setup is needed again for a companion.
void LiftTravelSequencer::Release() {
    traveller_ = nullptr;
    companion_ = nullptr;
    controller_ = nullptr;
    onFinished_ = nullptr;
    route_.clear();
    state_ = 0;
}

}  // namespace game
