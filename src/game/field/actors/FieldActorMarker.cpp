/*
 * Runs an animated marker sprite through a chosen controller per kind, with kind 0 as the switch
 * that turns most of it off. Setup binds the owner and records the base position; after that
 * PlayHighlighted and PlayDimmed both go through PlayState, which compares against stateName_ so
 * that repeated requests do not restart the animation. UpdateEmphasis runs on its own each frame,
 * polling the owner and relying on the base position from Setup to put the marker back.
 */
#include "game/field/actors/FieldActorMarker.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/log/Log.h"
#include "game/field/actors/IFieldObject.h"

namespace game {

// The kind is the index itself, so kind 0 occupies a slot too: with 3 controllers, 0 to 2 are
// valid while -1 and 3 throw. Setup lets that exception through; SetKind catches and logs it.
eng::AnimatorController* FieldActorMarker::ControllerOf(std::int32_t value) const {
    if (value < 0 || value >= static_cast<std::int32_t>(controllers.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("Marker kind {} has no controller ({} controllers)", value, controllers.size()));
    return controllers[static_cast<std::size_t>(value)].get();
}

void FieldActorMarker::Setup(IFieldObject* newOwner, std::int32_t newKind, std::int32_t offsetX,
                             std::int32_t offsetY) {
    owner_ = newOwner;
    kind_ = newKind;
    eng::AnimatorController* controller = ControllerOf(newKind);
    if (animator == nullptr)
        throw eng::NullReferenceException("The field marker '" + gameObject()->name() + "' has no animator");
    animator->set_runtimeAnimatorController(controller);
    animator->keepAnimatorStateOnDisable = true;
    eng::Vector3 local = transform()->localPosition();
    // The offsets add to the present position, so a second Setup with offsetY 16 lifts the marker
    // by another 16.
    local.x += static_cast<float>(offsetX);
    local.y += static_cast<float>(offsetY);
    transform()->set_localPosition(local);
    basePosition_ = eng::Vector2(local.x, local.y);
    if (renderer == nullptr)
        throw eng::NullReferenceException("The field marker '" + gameObject()->name() + "' has no renderer");
    eng::Material* material = renderer->material();
    material->renderQueue = kRenderQueue;
    material->SetFloat(kLayerProperty, 2.0f);
}

void FieldActorMarker::SetKind(std::int32_t newKind) {
    kind_ = newKind;
    // Kind 0 is handled outside the try block, so its exception reaches the caller instead of the
    // log.
    if (newKind == 0) {
        if (animator == nullptr || renderer == nullptr)
            throw eng::NullReferenceException("The field marker '" + gameObject()->name() +
                                              "' has no animator or renderer");
        animator->set_enabled(false);
        renderer->set_sprite(nullptr);
        stateName_.clear();
        return;
    }
    try {
        if (animator == nullptr)
            throw eng::NullReferenceException("The field marker '" + gameObject()->name() +
                                              "' has no animator");
        animator->set_enabled(true);
        // Must be read before the controller is replaced, since the question is which state the
        // old kind was showing.
        const bool dimmed = animator->GetCurrentAnimatorStateInfo(0).shortNameHash ==
                            eng::Animator::StringToHash(kDimmedState);
        const char* state = dimmed ? kDimmedState : kHighlightedState;
        animator->set_runtimeAnimatorController(ControllerOf(newKind));
        const bool wasActive = gameObject()->activeSelf();
        // An inactive object is activated just long enough to start the state, then deactivated
        // again below.
        if (!wasActive)
            gameObject()->SetActive(true);
        animator->Play(state, 0, 0.0f);
        animator->Update(0.0f);
        stateName_ = state;
        if (!wasActive)
            gameObject()->SetActive(false);
    } catch (const eng::NullReferenceException& error) {
        eng::Debug::LogError(error.what());
    } catch (const eng::IndexOutOfRangeException& error) {
        eng::Debug::LogError(error.what());
    }
}

void FieldActorMarker::PlayState(const char* name) {
    // Hide and kind 0 empty stateName_, which lets the same state start again afterwards.
    if (kind_ == 0 || !gameObject()->activeSelf() || stateName_ == name)
        return;
    if (animator == nullptr)
        throw eng::NullReferenceException("The field marker '" + gameObject()->name() + "' has no animator");
    stateName_ = name;
    animator->Play(name, 0, 0.0f);
    animator->Update(0.0f);
    // The field's marker changes are few (a state is started only when it changes): one line each.
    const eng::Transform* holder = transform()->parent();
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Marker of {}: {}",
                    holder != nullptr ? holder->gameObject()->name() : gameObject()->name(), name));
}

void FieldActorMarker::PlayHighlighted() {
    PlayState(kHighlightedState);
}

void FieldActorMarker::PlayDimmed() {
    PlayState(kDimmedState);
}

bool FieldActorMarker::Show() {
    const bool was = gameObject()->activeSelf();
    if (!was)
        gameObject()->SetActive(true);
    return was;
}

void FieldActorMarker::Hide() {
    stateName_.clear();
    if (gameObject()->activeSelf())
        gameObject()->SetActive(false);
}

bool FieldActorMarker::IsActive() const {
    return gameObject()->activeSelf();
}

void FieldActorMarker::SetRendererEnabled(bool enabled) {
    if (renderer == nullptr)
        throw eng::NullReferenceException("The field marker '" + gameObject()->name() + "' has no renderer");
    renderer->set_enabled(enabled);
    // This copy of the flag decides what Pause and Resume do with the object.
    rendererEnabled_ = enabled;
}

void FieldActorMarker::Pause() {
    if (kind_ == 0)
        return;
    // Deactivates directly rather than through Hide, so stateName_ survives the pause.
    if (rendererEnabled_)
        gameObject()->SetActive(false);
    if (animator != nullptr)
        animator->speed = 0.0f;
    if (onPaused)
        onPaused();
}

void FieldActorMarker::Resume() {
    if (kind_ == 0)
        return;
    if (!rendererEnabled_)
        gameObject()->SetActive(true);
    if (animator != nullptr)
        animator->speed = 1.0f;
}

void FieldActorMarker::UpdateEmphasis() {
    if (owner_ == nullptr)
        return;
    if (owner_->IsMarkerHighlightRequested()) {
        // Other kinds only record the request. Because the flag is then already set, a marker that
        // becomes kind 1 during a running request is not animated until the next request.
        if (emphasized_ || kind_ != 1) {
            emphasized_ = true;
            return;
        }
        if (emphasisAnimator == nullptr)
            throw eng::NullReferenceException("The field marker '" + gameObject()->name() +
                                              "' has no emphasis animator");
        emphasisAnimator->set_enabled(true);
        emphasisAnimator->Play(kEmphasisState, 0, 0.0f);
        emphasisAnimator->Update(0.0f);
        emphasized_ = true;
        return;
    }
    if (!emphasized_)
        return;
    if (emphasisAnimator != nullptr)
        emphasisAnimator->set_enabled(false);
    const eng::Vector3 local = transform()->localPosition();
    // Only x and y go back; the current z stays. For example, a marker at (0, 10) set up with
    // offsets (2, 16) returns to (2, 26).
    transform()->set_localPosition(eng::Vector3(basePosition_.x, basePosition_.y, local.z));
    emphasized_ = false;
}

}  // namespace game
