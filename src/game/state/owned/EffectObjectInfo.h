#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace game {

// The settings an effect or unit object carries about its placement: its side code (1 to 4), its layout
// code, its anchor mode (5 by default), its start time and whether it goes without facing its target. An
// object without the component says its side and layout codes in its name: the final character is the
// layout code (a decimal digit), the character five from the end the side code (the marks below give 1 to 3,
// anything else 4).
// As a piece of a played effect it also knows when it starts (its animators and particles wait until then),
// when its hit comes after it started, and which way its particle renderers face.
class EffectObjectInfo : public eng::Component {
public:
    static constexpr std::array<char, 3> kSideMarks{'a', 'b', 'c'};
    // Targets of at least 64 x 64 (the integer parts of the bounds' size) count as large.
    static constexpr int kLargeTargetArea = 4096;
    static constexpr float kLargeTargetScale = 1.5f;

    std::int32_t targetKind = 0;
    std::int32_t layerKind = 0;
    std::int32_t anchorKind = 5;
    float startTime = 0.0f;
    // When the effect's hit is due, in seconds of the effect's clock (0: no hit moment of its own).
    float hitTime = 0.0f;
    bool removedWithoutFacing = false;
    // Seconds since the piece started, counted in frame time from its first tick.
    float elapsed = 0.0f;
    bool removesHold = false;
    bool scaleUpOnLargeTarget = false;
    bool invertsFacing = false;
    std::vector<eng::Ref<eng::ParticleSystemRenderer>> renderers;
    eng::Ref<eng::Object> registrationKey;
    // The extra offset of the formation that places effects by it.
    eng::Vector3 formationOffset{0.0f, 0.0f, 0.0f};
    std::vector<float> values;

    // Faces the renderers as asked (the other way under a mirrored parent), scales up on a large target and
    // starts at once when the start time is 0 or less; otherwise its animators and particles wait.
    void Setup(const eng::Bounds& targetBounds, bool flipped, bool keep);
    // Ticks once the effect's time has reached the start time.
    void AdvanceTo(float time);
    // Animators on, paused particles playing, the elapsed time on; the hit action runs once it has passed.
    void Tick();
    void SetRendererFlip(bool flipped);
    void ApplyLargeTargetScale();
    // Kept only while no action is set: the first one wins.
    void SetHitAction(std::function<void()> action);
    bool HasHitAction() const { return static_cast<bool>(hitAction_); }
    // The animators and particle systems of the object and its children, found on first use.
    const std::vector<eng::Ref<eng::Animator>>& GetAnimators();
    const std::vector<eng::Ref<eng::ParticleSystem>>& GetParticleSystems();
    // The first component of the display kind under the component's transform (active objects only).
    template <class Display>
    static Display* FindDisplayComponent(const eng::Component& component) {
        return component.GetComponentInChildren<Display>();
    }

    // The side code: the component's targetKind, else the name's.
    static std::int32_t GetSideCode(const eng::GameObject& object);
    static std::int32_t ParseSideCode(const eng::GameObject& object);
    // The layout code: the component's layerKind, else the name's. A name whose final character is not a
    // digit is a FormatException naming the object.
    static std::int32_t GetLayoutCode(const eng::GameObject& object);
    static std::int32_t ParseLayoutCode(const eng::GameObject& object);
    std::string TypeName() const override { return "EffectObjectInfo"; }

private:
    // Whether the object's world x scale is negative (a mirrored parent turns the asked facing round).
    bool IsWorldMirrored() const { return transform()->lossyScale().x < 0.0f; }

    std::function<void()> hitAction_;
    std::vector<eng::Ref<eng::Animator>> animators_;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems_;
    bool animatorsFound_ = false;
    bool particleSystemsFound_ = false;
};

}  // namespace game
