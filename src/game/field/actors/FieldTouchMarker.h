#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

class AnimatedFieldObject;

// The marker the touch movement shows on the field where the player pointed: an animated sprite driven by
// its own animator, an optional marker sprite shown with it and a pointer (a child animated object) facing
// the way of the movement. Hidden until the first ShowAt; Dismiss lets the marker's animation play out into
// its dismiss state while the pointer fades out over 0.2 s; HideAll hides everything at once. The prefab
// assigns the renderer, the animator and the pointer; a missing one is a null-reference error.
//
// The marker steps the pointer itself (the pointer's own behaviour is switched off at start so the engine
// does not step it a second time) and steps both animators by the frame time, as nothing else steps an
// animator.
class FieldTouchMarker : public FieldActor {
public:
    static constexpr const char* kShowState = "marker_show";
    static constexpr const char* kDismissState = "marker_dismiss";
    static constexpr const char* kDismissFlag = "dismiss";
    // The marker's depth on the field; the pointer keeps the destination's depth relative to it.
    static constexpr float kMarkerZ = -20.0f;
    static constexpr float kPointerStartTime = 0.5333333f;
    static constexpr float kPointerFadeSeconds = 0.2f;

    void Start() override;
    // Moves the marker to the position at depth -20 (the caller's position takes that depth), keeps the
    // pointer at the destination's depth, faces it the direction and shows the marker.
    void ShowAt(eng::Vector3& position, const eng::Vector2& direction, bool showSprite);
    // Shows the marker (the marker sprite only with showSprite), starts its show state and the pointer.
    void Show(bool showSprite);
    void Dismiss();
    void HideAll();
    // The show state's normalised time, or 1 - the time once the animator has left the show state.
    float GetShowProgress() const;
    bool IsShowing() const;
    bool IsSpriteShown() const;
    // The pointer's body material drawn at queue 2451 as an object that is not on top.
    void InitRenderState();
    void ClearAnimator() { animator = nullptr; }
    // The base step, the pointer's step, then both animators by the frame time.
    void Update() override;
    void ForEachMaterial(const MaterialAction& action) override;

    eng::Ref<eng::Renderer> markerRenderer;
    eng::Ref<eng::Animator> animator;
    eng::Ref<AnimatedFieldObject> pointer;

    std::string TypeName() const override { return "FieldTouchMarker"; }

private:
    eng::Animator& RequiredAnimator() const;
    eng::Renderer& RequiredRenderer() const;
    AnimatedFieldObject& RequiredPointer() const;
};

}  // namespace game
