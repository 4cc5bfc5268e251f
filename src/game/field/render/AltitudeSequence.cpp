/*
 * Runs a flying transport's take-off and landing as a state machine built around one held actor.
 * BeginStart and BeginAscend take the actor, turn it left and enter their state; Descend and
 * EndMotion reuse the actor already held. Update drives the running state, which plays a motion or
 * moves the altitude through the setter and then changes state itself. Initialize must come first,
 * since without a machine Update and the state changes do nothing.
 */
#include "game/field/render/AltitudeSequence.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/field/actors/FieldActorVisual.h"

namespace game {

namespace {

const eng::Vector2 kLeft{-1.0f, 0.0f};

}  // namespace

void AltitudeSequence::Initialize(AltitudeSetter setAltitude) {
    setAltitude_ = std::move(setAltitude);
    machine_ = std::make_unique<StateMachine<std::int32_t>>();
    machine_->AddState(0, [this] {
        // The actor's motion follows its own facing again.
        if (FieldActorVisual* actor = actor_.get()) {
            const eng::Vector3 facing = actor->GetFacing();
            actor->PlayMotionForSpeed(actor->GetMotionNameForFacing({facing.x, facing.y}), std::nullopt);
        }
        // Idle lets go of the actor, so Descend or EndMotion started from idle runs without one:
        // the altitude still moves, but the motion is skipped.
        actor_ = nullptr;
    });
    machine_->AddState(
        1, [this] { PlayOrSkip(kStartMotion, 2); },
        [this] {
            // A missing actor counts as a finished motion, so the sequence does not wait on an
            // actor that is gone.
            const FieldActorVisual* actor = actor_.get();
            if (actor == nullptr || !actor->IsMotionPlaying())
                Change(2);
        });
    machine_->AddState(2);
    machine_->AddState(
        3,
        [this] {
            elapsed_ = 0.0f;
            if (FieldActorVisual* actor = actor_.get())
                actor->PlayMotionForSpeed(actor->GetMotionNameForFacing(kLeft), std::nullopt);
        },
        [this] { Climb(kHighAltitude, kLowAltitude, 0); });
    machine_->AddState(
        4, [this] { elapsed_ = 0.0f; }, [this] { Climb(kLowAltitude, kHighAltitude, 5); });
    machine_->AddState(5);
    machine_->AddState(
        6, [this] { PlayOrSkip(kEndMotion, 0); },
        [this] {
            const FieldActorVisual* actor = actor_.get();
            if (actor == nullptr || !actor->IsMotionPlaying())
                Change(0);
        });
    machine_->ChangeState(0);
}

void AltitudeSequence::Update() {
    if (machine_ != nullptr)
        machine_->Update();
}

void AltitudeSequence::Clear() {
    actor_ = nullptr;
    setAltitude_ = nullptr;
    if (machine_ != nullptr)
        machine_->ClearStates();
    machine_ = nullptr;
}

void AltitudeSequence::Change(std::int32_t state) {
    if (machine_ != nullptr)
        machine_->ChangeState(state);
}

void AltitudeSequence::FaceLeft(FieldActorVisual* actor) {
    actor_ = actor;
    if (actor == nullptr)
        return;
    const eng::Vector3 facing = actor->GetFacing();
    const float dx = facing.x - kLeft.x;
    const float dy = facing.y - kLeft.y;
    // Compares squared distances, so a facing within 0.00001 of left counts as left and the
    // running motion is not restarted.
    if (dx * dx + dy * dy < 1e-10f)
        return;
    actor->SetFacing(kLeft, false);
    actor->PlayMotionForSpeed(actor->GetMotionNameForFacing(kLeft), std::nullopt);
}

void AltitudeSequence::BeginStart(FieldActorVisual* actor) {
    FaceLeft(actor);
    Change(1);
}

void AltitudeSequence::BeginAscend(FieldActorVisual* actor) {
    FaceLeft(actor);
    Change(4);
}

void AltitudeSequence::PlayOrSkip(const char* motion, std::int32_t otherwise) {
    FieldActorVisual* actor = actor_.get();
    if (actor != nullptr && actor->HasMotion(motion))
        actor->PlayMotion(motion, std::optional<bool>(false), std::nullopt);
    else
        Change(otherwise);
}

void AltitudeSequence::Climb(float from, float to, std::int32_t then) {
    elapsed_ += eng::Time::deltaTime();
    // Halfway through a descent, at 1.5 seconds, t is 0.5 and the altitude is 192 + (60 - 192) *
    // 0.5 = 126.
    const float t = std::min(elapsed_, kPhaseSeconds) / kPhaseSeconds;
    if (setAltitude_)
        setAltitude_(from + (to - from) * t);
    if (elapsed_ > kPhaseSeconds)
        Change(then);
}

}  // namespace game
