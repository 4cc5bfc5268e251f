#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldCharacter.h"

namespace game {

class IFieldObject;

// The actor the player steers on the field: the walking character with a move mode that sets its walking
// speed, a table of thirteen transport kinds that switches the mode and the body's visibility, a lift of the
// sprite for two of them, a mirrored sprite that copies another actor's sprite every frame, and listener
// slots through which the field map view and the touch movement follow its moves.
class FieldPlayerActor : public FieldCharacter {
public:
    using ActorListener = std::function<void(FieldPlayerActor&)>;
    using Action = std::function<void()>;

    struct TransportEntry {
        bool visible = true;
        std::int32_t moveMode = 0;
    };
    static constexpr std::int32_t kTransportKinds = 13;
    // The speed of one tile step at speed 1.
    static constexpr float kBaseStepSeconds = 0.24f;
    // The render queue and layer value of the mirror (an object not drawn on top).
    static constexpr int kMirrorRenderQueue = 2460;
    static constexpr const char* kMirrorLayerProperty = "_LayerValue";

    FieldPlayerActor();

    // --- move modes ---
    // Without force the request is filtered by the current mode: from 0 or 1 a request for 2 is ignored; from
    // 2-6 requests for 0 or 1 are ignored; from 7 every request is ignored; from any other value every one is
    // taken. The speed follows at the next move or transport change.
    void SetMoveMode(std::int32_t mode, bool force);
    std::int32_t GetMoveMode() const { return moveMode_; }
    // The speed scale of the move mode (modes 0 and 1 run faster while the run rule holds).
    void ApplyMoveModeSpeed();
    virtual float GetTileStepTime() const { return kBaseStepSeconds / speedScale_; }
    // The run and walk of the control handlers: move mode 1 or 0 (filtered as SetMoveMode without force),
    // its speed from the next step on.
    void ApplyDrawState(std::int32_t state) override { SetMoveMode(state == 1 ? 1 : 0, false); }

    // --- transports ---
    // Kind 0-12 (13 or more is an argument error naming the kind, a negative one an index error): the kind's
    // move mode (or mode 7 at the custom speed when it is above 0), the body shown, the speed, the lift of
    // kinds 7 and 10 (at its end at once with snapLift) or the raise and lower listeners of the others.
    void SetTransport(std::int32_t kind, float customSpeed, bool snapLift);
    // With a layer (0 or more) the actor moves to it first; then the kind's entry without a custom speed; a
    // lift kind is held without moving the sprite.
    virtual void ApplyTransport(std::int32_t kind, std::int32_t layer);
    const TransportEntry& GetTransportEntry(std::int32_t kind) const;

    // --- moves ---
    void MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                const std::string& requestedMotion, bool loopMotion, std::optional<eng::Vector2> stepVector,
                float duration) override;
    // Optionally ends the running step, empties the path, falls back to mode 0 from modes 0 and 1 (any mode
    // outside 2-7) and drops the touch target.
    virtual void StopMoving(bool cancelStep);

    // --- lift ---
    void StartLift(float from, float to, float duration);
    void ReverseLift();
    bool IsLifting() const { return liftActive_ && liftDuration_ > liftElapsed_; }
    bool IsLiftActive() const { return liftActive_; }
    float GetLiftHeight() const;

    // --- mirror ---
    // Null hides the mirror; otherwise the mirror shows the actor's body sprite every frame.
    void SetMirrorSource(FieldActorVisual* actor);
    void SetMirrorVisible(bool visible);

    void Update() override;
    void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) override;
    void Release() override;
    void SyncRenderers(bool copySprite) override;
    // The down facing plays the up motion while on.
    void SetDownFacesUp(bool on);
    void ShowCurrentPose();
    void ReplayFacingMotion();
    // The overlay over the current appearance, playing the body's motion; a motion the mapping does not map
    // gives way to the facing's motion, shown at its end.
    void ShowOverlay(const OverlayMapping& mapping,
                     std::shared_ptr<const SpriteClipTable> extraMotions) override;
    // The reference the overlay set keeps (none without an overlay); setting it without one does nothing.
    eng::Object* GetOverlayTag() const { return overlay ? overlay->GetTag() : nullptr; }
    void SetOverlayTag(eng::Object* value) {
        if (overlay)
            overlay->SetTag(value);
    }
    // Hands the object's actor to the touch binding, then tells the object of this actor.
    void BindController(IFieldObject& fieldObject);
    // What BindController hands the object's actor to; nothing here.
    virtual void BindActor(FieldActor* /*actor*/) {}

    bool GetLoopMotionOnMove() const { return loopMotionOnMove_; }
    float GetCustomSpeed() const { return customSpeed_; }
    eng::Object* GetTouchTarget() const { return touchTarget_.get(); }
    void SetTouchTarget(eng::Object* target) { touchTarget_ = target; }

    eng::Ref<eng::Transform> liftTransform;
    eng::Ref<eng::SpriteRenderer> mirrorRenderer;

    std::function<void(eng::SpriteRenderer*)> onRendererSynced;
    // Three slots the field keeps here and only hands out.
    Action extraListenerA;
    Action extraListenerB;
    Action extraListenerC;
    ActorListener onMoveAccepted;
    ActorListener onBeforeMove;
    ActorListener onMoveBlocked;
    Action onRaised;
    Action onLowered;

    std::string TypeName() const override { return "FieldPlayerActor"; }

private:
    void LiftStep(float seconds);
    void ResetLiftPlaces();
    std::string FacingMotionName() const;

    std::int32_t moveMode_ = 0;
    bool loopMotionOnMove_ = false;
    bool liftActive_ = false;
    float liftElapsed_ = 0.0f;
    float liftDuration_ = 0.0f;
    float liftFrom_ = 0.0f;
    float liftTo_ = 0.0f;
    float customSpeed_ = 0.0f;
    eng::Ref<eng::SpriteRenderer> mirrorSource_;
    eng::Ref<eng::Object> touchTarget_;
    std::array<TransportEntry, kTransportKinds> transportTable_{};
};

}  // namespace game
