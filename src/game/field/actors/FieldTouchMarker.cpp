/*
 * Shows, dismisses and steps the marker of a touch destination, keeping its animator, marker
 * sprite and pointer in step. ShowAt places the parts and hands over to Show, which restarts both
 * animations; Dismiss starts the way out and HideAll cuts it short. The Required accessors turn an
 * unassigned part into an error naming the object, while Start and Update simply skip a missing
 * one.
 */
#include "game/field/actors/FieldTouchMarker.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/field/actors/AnimatedFieldObject.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

eng::Animator& FieldTouchMarker::RequiredAnimator() const {
    if (animator == nullptr)
        throw eng::NullReferenceException("The touch marker '" + gameObject()->name() + "' has no animator");
    return *animator;
}

eng::Renderer& FieldTouchMarker::RequiredRenderer() const {
    if (markerRenderer == nullptr)
        throw eng::NullReferenceException("The touch marker '" + gameObject()->name() +
                                          "' has no marker renderer");
    return *markerRenderer;
}

AnimatedFieldObject& FieldTouchMarker::RequiredPointer() const {
    if (pointer == nullptr)
        throw eng::NullReferenceException("The touch marker '" + gameObject()->name() + "' has no pointer");
    return *pointer;
}

void FieldTouchMarker::Start() {
    if (pointer)
        pointer->set_enabled(false);
}

void FieldTouchMarker::ShowAt(eng::Vector3& position, const eng::Vector2& direction, bool showSprite) {
    AnimatedFieldObject& shown = RequiredPointer();
    // Read before the next line overwrites it, because position is the caller's own vector.
    const float depth = position.z;
    position.z = kMarkerZ;
    transform()->set_position(position);
    // With an unscaled, unrotated marker a destination at depth 5 gives a local depth of 25, and
    // -20 + 25 puts the pointer back at 5.
    shown.transform()->set_localPosition({0.0f, 0.0f, depth - kMarkerZ});
    shown.SetFacing(direction);
    Show(showSprite);
}

void FieldTouchMarker::Show(bool showSprite) {
    // All three parts are fetched before anything changes, so a missing one throws with the marker
    // still as it was.
    eng::Animator& controller = RequiredAnimator();
    eng::Renderer& sprite = RequiredRenderer();
    AnimatedFieldObject& shown = RequiredPointer();
    gameObject()->SetActive(true);
    sprite.gameObject()->SetActive(showSprite);
    // Clears what an earlier Dismiss left set, before the show state starts again.
    controller.SetBool(kDismissFlag, false);
    controller.Play(kShowState, 0, 0.0f);
    controller.Update(0.0f);
    shown.FadeIn(0.0f);
    shown.PlayState(kPointerStartTime);
}

// The object stays active, unlike in HideAll, so that Update can go on stepping the dismiss
// animation.
void FieldTouchMarker::Dismiss() {
    RequiredAnimator().SetBool(kDismissFlag, true);
    AnimatedFieldObject& shown = RequiredPointer();
    shown.SetFacing(eng::Vector2{0.0f, 0.0f});
    // Restarting at the current normalised time carries the pointer's animation on from where it
    // was after the change of facing.
    shown.PlayState(shown.GetNormalizedTime());
    shown.FadeOut(kPointerFadeSeconds);
}

void FieldTouchMarker::HideAll() {
    eng::Renderer& sprite = RequiredRenderer();
    AnimatedFieldObject& shown = RequiredPointer();
    gameObject()->SetActive(false);
    sprite.gameObject()->SetActive(false);
    shown.FadeOut(0.0f);
}

bool FieldTouchMarker::IsShowing() const {
    return AnimatorUtil::CheckState(animator.get(), eng::Animator::StringToHash(kShowState));
}

float FieldTouchMarker::GetShowProgress() const {
    const float time = AnimatorUtil::GetStateTime(animator.get());
    // Leaving the show state turns the value round: a time of 0.25 reads as 0.25 while showing and
    // as 0.75 afterwards.
    return IsShowing() ? time : 1.0f - time;
}

bool FieldTouchMarker::IsSpriteShown() const {
    return RequiredRenderer().gameObject()->activeSelf();
}

void FieldTouchMarker::InitRenderState() {
    RequiredPointer().InitRenderState();
}

void FieldTouchMarker::Update() {
    FieldActor::Update();
    if (pointer)
        pointer->Update();
    const float dt = eng::Time::deltaTime();
    if (animator && animator->isActiveAndEnabled())
        animator->Update(dt);
    if (pointer && pointer->animator && pointer->animator->isActiveAndEnabled())
        pointer->animator->Update(dt);
}

void FieldTouchMarker::ForEachMaterial(const MaterialAction& action) {
    FieldActor::ForEachMaterial(action);
    action(RequiredRenderer().material(), 0);
}

}  // namespace game
