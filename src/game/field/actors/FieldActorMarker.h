#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActorVisual.h"

namespace game {

class IFieldObject;

// The small animated sprite that hangs above a field object and marks it for the player. Its look is a kind
// (0: no marker), one animator controller per kind; it shows a highlighted state for the object the player
// faces (or one that asks for it) and a dimmed state for the other objects in reach. For kind 1 a second
// animator adds an emphasis that moves the marker while the owner asks for highlighting. The prefab assigns
// the animators, the controllers and the extra component.
class FieldActorMarker : public FieldActorVisual {
public:
    // The states of the marker's controllers.
    static constexpr const char* kHighlightedState = "highlighted";
    static constexpr const char* kDimmedState = "dimmed";
    static constexpr const char* kEmphasisState = "emphasis";
    static constexpr int kRenderQueue = 2460;
    static constexpr const char* kLayerProperty = "_LayerValue";

    // The owner and kind; the kind's controller (an index error outside the controllers), kept while the
    // animator is disabled; the marker raised by the offsets (pixels) and that place remembered; the material
    // drawn as an object that is not on top.
    void Setup(IFieldObject* newOwner, std::int32_t newKind, std::int32_t offsetX, std::int32_t offsetY);
    using FieldActorVisual::Setup;  // the visual's own set-up by appearance stays callable
    // Kind 0 clears the sprite and stops the animator; any other kind takes its controller and restarts the
    // state it showed (dimmed stays dimmed, anything else starts highlighted), the object's active state
    // kept. A missing animator or controller is logged as an error, the new kind kept.
    void SetKind(std::int32_t newKind);
    std::int32_t GetKind() const { return kind_; }
    void SetKindValue(std::int32_t value) { kind_ = value; }
    // Each starts its state unless it runs already, the marker has no kind or its object is inactive.
    void PlayHighlighted();
    void PlayDimmed();
    // Activates the marker's object; answers whether it was active before.
    bool Show();
    // Forgets the state and deactivates the object; the kind stays.
    void Hide();
    bool IsActive() const;
    void SetRendererEnabled(bool enabled);
    bool GetRendererEnabled() const { return rendererEnabled_; }
    // With a kind: a marker whose renderer is on is hidden, its animation stops and onPaused runs.
    void Pause() override;
    // With a kind: a marker whose renderer is off is shown again; its animation runs.
    void Resume() override;
    // The per-frame emphasis: on while the owner asks for highlighting (kind 1 animates it), off with the
    // marker back at its place when the request ends.
    void UpdateEmphasis();
    void Update() override { UpdateEmphasis(); }
    std::int32_t GetSortValue() const override { return 64; }

    const std::string& GetStateName() const { return stateName_; }
    const eng::Vector2& GetBasePosition() const { return basePosition_; }
    bool IsEmphasized() const { return emphasized_; }
    IFieldObject* GetOwner() const { return owner_; }

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Animator> emphasisAnimator;
    std::vector<eng::Ref<eng::AnimatorController>> controllers;
    eng::Ref<eng::Behaviour> extraBehaviour;
    std::function<void()> onPaused;

    std::string TypeName() const override { return "FieldActorMarker"; }

private:
    void PlayState(const char* name);
    eng::AnimatorController* ControllerOf(std::int32_t value) const;

    IFieldObject* owner_ = nullptr;
    std::int32_t kind_ = 0;
    std::string stateName_;
    bool rendererEnabled_ = true;
    eng::Vector2 basePosition_{0.0f, 0.0f};
    bool emphasized_ = false;
};

}  // namespace game
