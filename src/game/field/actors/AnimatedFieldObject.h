#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// A field actor drawn by an animator rather than a sprite motion player. Its one directional animation is
// drawn facing up; the other directions turn and mirror the animator's object (right a quarter turn, down
// mirrored vertically, left both), and a zero or diagonal direction plays the neutral state. The touch
// marker holds one as its pointer. The prefab assigns the renderer and the animator.
class AnimatedFieldObject : public FieldActor {
public:
    static constexpr const char* kDirectionalState = "pointer_direction";
    static constexpr const char* kNeutralState = "pointer_neutral";
    static constexpr int kRenderQueue = 2451;
    static constexpr const char* kLayerProperty = "_LayerValue";

    // The body material drawn at queue 2451 as an object that is not on top.
    void InitRenderState();
    // Picks the state and turns the animator's object for the direction's signs; x and z of the scale
    // never change, and a zero or diagonal direction leaves the transform as it is.
    using FieldActor::SetFacing;
    void SetFacing(const eng::Vector2& direction);
    // Plays the chosen state from the normalised time and shows its first frame at once.
    void PlayState(float normalizedTime);
    // Layer 0's normalised time; 0 without an animator or while it is not active and enabled.
    float GetNormalizedTime() const;
    void ApplyAlpha(float alpha) override;
    // The base step, then the running fade and its alpha.
    void Update() override;
    void Release() override { FieldActor::Release(); }

    const std::string& GetStateName() const { return stateName_; }

    eng::Ref<eng::Renderer> bodyRenderer;
    eng::Ref<eng::Animator> animator;

    std::string TypeName() const override { return "AnimatedFieldObject"; }

private:
    eng::Animator& RequiredAnimator() const;

    std::string stateName_;
};

}  // namespace game
