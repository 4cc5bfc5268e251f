/*
 * Controls the player's movement mode and speed, transport changes, the timed lift, the mirror
 * image and the overlay. A transport kind selects a move mode from a table, ApplyMoveModeSpeed
 * turns that mode into the speed scale, and MoveTo does so again before a step. StartLift prepares
 * a lift that Update then advances through LiftStep until a listener is told of its end. Listeners
 * and most linked objects are optional and tested before use.
 */
#include "game/field/actors/FieldPlayerActor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

namespace {

// The kinds whose sprite is lifted, those that run the raise listener (but the exceptions) and those that run
// the lower listener.
constexpr std::array<std::int32_t, 2> kLiftKinds{7, 10};
// The sets overlap, so the order of tests in SetTransport decides. Kinds 7 and 10 take the lift
// branch first and reach the raise listener through LiftStep; 2 and 6 are also lower kinds but
// match the raise test first. That leaves 2, 4, 6 and 9 raising at once, and 1 and 5 lowering.
constexpr std::array<std::int32_t, 8> kRaiseKinds{2, 3, 4, 6, 7, 8, 9, 10};
constexpr std::array<std::int32_t, 2> kRaiseExceptions{3, 8};
constexpr std::array<std::int32_t, 4> kLowerKinds{1, 2, 5, 6};

template <std::size_t N>
bool In(const std::array<std::int32_t, N>& set, std::int32_t kind) {
    return std::find(set.begin(), set.end(), kind) != set.end();
}

// The run rule: yes without an installed rule.
bool RunRuleHolds() {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook == nullptr || hook->FieldCameraOptionA();
}

}  // namespace

FieldPlayerActor::FieldPlayerActor() {
    // The index is the transport kind and the value its move mode: kind 2 gets mode 3, kind 7 gets
    // mode 4. The loop below marks every entry visible.
    constexpr std::array<std::int32_t, kTransportKinds> modes{0, 0, 3, 2, 0, 0, 0, 4, 2, 5, 5, 5, 0};
    for (std::size_t i = 0; i < modes.size(); ++i)
        transportTable_[i] = TransportEntry{true, modes[i]};
    // The player leads the party on the field.
    SetPartyRole(true);
}

// Without force, modes 0 and 1 cannot go to 2, modes 2 to 6 cannot fall back to 0 or 1, and mode 7
// stays as it is. The speed scale is not touched here; it follows at the next ApplyMoveModeSpeed.
void FieldPlayerActor::SetMoveMode(std::int32_t mode, bool force) {
    if (!force) {
        if ((moveMode_ == 0 || moveMode_ == 1) && mode == 2)
            return;
        if (moveMode_ >= 2 && moveMode_ <= 6 && (mode == 0 || mode == 1))
            return;
        if (moveMode_ == 7)
            return;
    }
    moveMode_ = mode;
}

// When the run rule holds, mode 0 gives 1.2 * 2 = 2.4 and mode 1 gives 2.4 * 1.5 = 3.6. A mode
// outside 0 to 7 leaves the previous scale in place.
void FieldPlayerActor::ApplyMoveModeSpeed() {
    switch (moveMode_) {
        case 0:
            speedScale_ = RunRuleHolds() ? 1.2f * 2.0f : 1.2f;
            break;
        case 1:
            speedScale_ = RunRuleHolds() ? 2.4f * 1.5f : 2.4f;
            break;
        case 2:
            speedScale_ = 4.0f;
            break;
        case 3:
            speedScale_ = 2.4f;
            break;
        case 4:
        case 6:
            speedScale_ = 1.2f;
            break;
        case 5:
            speedScale_ = 1.8f;
            break;
        case 7:
            speedScale_ = customSpeed_;
            break;
        default:
            break;
    }
}

// This is where a negative kind is caught: SetTransport itself tests just the upper bound, so -1
// ends in this exception and not in its ArgumentException.
const FieldPlayerActor::TransportEntry& FieldPlayerActor::GetTransportEntry(std::int32_t kind) const {
    if (kind < 0 || kind >= kTransportKinds)
        throw eng::IndexOutOfRangeException(fmt::format("Transport kind {} is outside the table", kind));
    return transportTable_[static_cast<std::size_t>(kind)];
}

std::string FieldPlayerActor::FacingMotionName() const {
    return GetMotionNameForFacing(facing_);
}

void FieldPlayerActor::ResetLiftPlaces() {
    if (liftTransform != nullptr)
        liftTransform->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    if (effectCompanion != nullptr)
        effectCompanion->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
}

void FieldPlayerActor::SetTransport(std::int32_t kind, float customSpeed, bool snapLift) {
    if (kind >= kTransportKinds)
        throw eng::ArgumentException(fmt::format("Transport kind {} is not one of the 13 kinds", kind));
    const TransportEntry& entry = GetTransportEntry(kind);
    // A positive custom speed overrides the table's mode with 7. Both members must be set before
    // ApplyMoveModeSpeed below, which reads customSpeed_ in mode 7.
    if (customSpeed > 0.0f) {
        moveMode_ = 7;
        customSpeed_ = customSpeed;
    } else {
        moveMode_ = entry.moveMode;
    }
    if (viewRoot != nullptr)
        viewRoot->gameObject()->SetActive(entry.visible);
    ApplyMoveModeSpeed();
    loopMotionOnMove_ = motionPlayer != nullptr && GetMotionPlayMode(Mapped(kDownMotion)) == 1;
    if (In(kLiftKinds, kind)) {
        StartLift(0.0f, 6.0f, 1.0f);
        if (snapLift) {
            // Setting the elapsed time to the full duration makes the zero-second step land on the
            // end height of 6 and call onRaised at once. It must follow StartLift, which sets the
            // elapsed time back to 0.
            liftElapsed_ = liftDuration_;
            LiftStep(0.0f);
        }
    } else {
        if (In(kRaiseKinds, kind) && !In(kRaiseExceptions, kind)) {
            if (onRaised)
                onRaised();
        } else if (In(kLowerKinds, kind)) {
            if (onLowered)
                onLowered();
        }
        ResetLiftPlaces();
    }
    loopMotion_ = loopMotionOnMove_;
    if (loopMotion_)
        PlayMotionForSpeed(FacingMotionName(), std::nullopt);
}

// A lighter change than SetTransport: it takes no custom speed, calls neither onRaised nor
// onLowered, and plays no motion. A negative layer keeps the current layer and depth.
void FieldPlayerActor::ApplyTransport(std::int32_t kind, std::int32_t layer) {
    if (layer >= 0) {
        gameObject()->set_layer(layer);
        eng::Vector3 local = transform()->localPosition();
        local.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
        transform()->set_localPosition(local);
    }
    const TransportEntry& entry = GetTransportEntry(kind);
    moveMode_ = entry.moveMode;
    if (viewRoot != nullptr)
        viewRoot->gameObject()->SetActive(entry.visible);
    ApplyMoveModeSpeed();
    loopMotionOnMove_ = motionPlayer != nullptr && GetMotionPlayMode(GetCurrentMotionName()) == 1;
    if (In(kLiftKinds, kind))
        liftActive_ = true;
    else
        ResetLiftPlaces();
}

// Does nothing while a step is under way. onBeforeMove runs ahead of the speed update, so a mode
// that the listener changes already counts for this step.
void FieldPlayerActor::MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                              const std::string& requestedMotion, bool loopMotion,
                              std::optional<eng::Vector2> stepVector, float duration) {
    if (IsStepping())
        return;
    if (onBeforeMove)
        onBeforeMove(*this);
    ApplyMoveModeSpeed();
    ClearOverlayOnly();
    FieldCharacter::MoveTo(target, speedKind, requestedMotion, loopMotion || loopMotionOnMove_, stepVector,
                           duration);
    const eng::Vector3 at = transform()->position();
    // No step begun and a position still off the target means the move was refused. A target equal
    // to the current x and y counts as accepted; z is not compared.
    if (!IsStepping() && (at.x != target.x || at.y != target.y)) {
        if (onMoveBlocked)
            onMoveBlocked(*this);
        return;
    }
    if (onMoveAccepted)
        onMoveAccepted(*this);
}

// Modes 2 to 7 survive a stop, while mode 1 and any value outside that range go back to 0. The
// path is emptied but kept.
void FieldPlayerActor::StopMoving(bool cancelStep) {
    if (cancelStep) {
        stepDuration_ = 0.0f;
        NoteStepChanged();
    }
    if (path_ != nullptr)
        path_->clear();
    if (moveMode_ < 2 || moveMode_ > 7)
        moveMode_ = 0;
    touchTarget_ = nullptr;
}

void FieldPlayerActor::StartLift(float from, float to, float duration) {
    liftElapsed_ = 0.0f;
    liftFrom_ = from;
    liftTo_ = to;
    liftDuration_ = duration;
    if (liftTransform != nullptr)
        liftTransform->set_localPosition(eng::Vector3(0.0f, from, 0.0f));
    if (effectCompanion != nullptr)
        effectCompanion->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    liftActive_ = true;
}

// The arguments are passed by value, so the swap holds although StartLift overwrites both members.
// A lift from 0 to 6 becomes one from 6 to 0, starting at 6 whatever the current height.
void FieldPlayerActor::ReverseLift() {
    StartLift(liftTo_, liftFrom_, liftDuration_);
}

float FieldPlayerActor::GetLiftHeight() const {
    return liftTransform != nullptr ? liftTransform->localPosition().y : 0.0f;
}

void FieldPlayerActor::LiftStep(float seconds) {
    liftElapsed_ += seconds;
    // A duration of zero or less counts as complete, which avoids the division. A lift from 0 to 6
    // over 1 second stands at 1.5 after 0.25 seconds.
    const float t = liftDuration_ > 0.0f ? std::clamp(liftElapsed_ / liftDuration_, 0.0f, 1.0f) : 1.0f;
    if (liftTransform != nullptr) {
        eng::Vector3 local = liftTransform->localPosition();
        local.y = liftFrom_ + (liftTo_ - liftFrom_) * t;
        liftTransform->set_localPosition(local);
    }
    if (liftElapsed_ < liftDuration_)
        return;
    // The end height tells the direction: anything but 0 is a raise. On the way down the places
    // are reset before onLowered runs, so the listener finds them at zero.
    if (liftTo_ != 0.0f) {
        if (onRaised)
            onRaised();
    } else {
        ResetLiftPlaces();
        if (onLowered)
            onLowered();
    }
}

// Null hides the mirror at once. Otherwise just the source is stored, and the next Update shows
// the mirror.
void FieldPlayerActor::SetMirrorSource(FieldActorVisual* actor) {
    if (actor == nullptr) {
        mirrorSource_ = nullptr;
        if (mirrorRenderer != nullptr)
            mirrorRenderer->gameObject()->SetActive(false);
        return;
    }
    mirrorSource_ = actor->renderer;
}

// Switches the renderer and not its object, so the SetActive(true) in Update does not undo it.
void FieldPlayerActor::SetMirrorVisible(bool visible) {
    if (mirrorRenderer != nullptr)
        mirrorRenderer->set_enabled(visible);
}

void FieldPlayerActor::Update() {
    FieldCharacter::Update();
    if (IsLifting())
        LiftStep(eng::Time::deltaTime());
    if (mirrorSource_ != nullptr && mirrorRenderer != nullptr) {
        mirrorRenderer->gameObject()->SetActive(true);
        // The sprite is copied again on every update, so the mirror follows the source's
        // animation.
        mirrorRenderer->set_sprite(mirrorSource_->sprite());
    }
}

void FieldPlayerActor::Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) {
    FieldCharacter::Place(position, layer, directionBits);
    // Placing the player ends any mirroring; the mirror stays off until SetMirrorSource names an
    // actor again.
    mirrorSource_ = nullptr;
    if (mirrorRenderer != nullptr) {
        mirrorRenderer->gameObject()->SetActive(false);
        eng::Material* material = mirrorRenderer->material();
        material->renderQueue = kMirrorRenderQueue;
        material->SetFloat(kMirrorLayerProperty, 2.0f);
    }
    SetAuxHalf();
}

void FieldPlayerActor::Release() {
    FieldCharacter::Release();
    mirrorSource_ = nullptr;
}

void FieldPlayerActor::SyncRenderers(bool copySprite) {
    FieldCharacter::SyncRenderers(copySprite);
    if (onRendererSynced)
        onRendererSynced(renderer.get());
}

// Changes just the name mapping; no motion is restarted here.
void FieldPlayerActor::SetDownFacesUp(bool on) {
    facingMotionNames[kDownMotion] = on ? kUpMotion : kDownMotion;
}

void FieldPlayerActor::ShowCurrentPose() {
    ShowMotionPose(GetCurrentMotionName(), -1.0f);
}

// The flag comes from the last SetTransport or ApplyTransport; without it the current motion is
// left alone.
void FieldPlayerActor::ReplayFacingMotion() {
    if (loopMotionOnMove_)
        PlayMotionForSpeed(FacingMotionName(), std::nullopt);
}

void FieldPlayerActor::ShowOverlay(const OverlayMapping& mapping,
                                   std::shared_ptr<const SpriteClipTable> extraMotions) {
    if (!overlay)
        return;
    overlaySource = appearance;
    std::string name = GetCurrentMotionName();
    // When the mapping lacks the current motion, the actor itself is put into its facing motion,
    // so body and overlay are shown under the same name.
    if (!mapping.motionMap.contains(name)) {
        name = FacingMotionName();
        ShowMotionPose(name, -1.0f);
    }
    if (overlaySource == nullptr || overlaySource->animationPlayer == nullptr)
        throw eng::NullReferenceException("The player actor '" + gameObject()->name() +
                                          "' has no appearance to show its overlay with");
    overlay->Show(*overlaySource->animationPlayer, mapping, std::move(extraMotions));
    // The overlay follows the body's state: it plays if the body's motion is playing and otherwise
    // holds a pose.
    if (IsMotionPlaying())
        overlay->Play(name, std::nullopt, std::nullopt);
    else
        overlay->ShowPose(name, -1.0f);
}

void FieldPlayerActor::BindController(IFieldObject& fieldObject) {
    // The actor is bound before the object is notified, so OnControllerBound receives a controller
    // that already has its actor.
    BindActor(fieldObject.GetActor());
    fieldObject.OnControllerBound(*this);
}

}  // namespace game
