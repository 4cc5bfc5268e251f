#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActorOverlay.h"
#include "game/field/actors/FieldActorVisual.h"

namespace game {

class FieldCharacterObject;
class FieldCollisionShape;

// The walking character of the field (the player, the map characters and those built on them): the sprite
// visual with a box collider whose steps are resolved by box casts per axis against the other actors of
// the layers its layer collides with (slopes of collision shapes turn a blocked step into a diagonal, a
// free diagonal that meets a corner keeps one axis), a twin body renderer masked against the map's upper
// layers, body tones, a visual offset, and its overlay layers kept in step with every motion. Tile-map walls
// are the step permission's business (the tile movement installs it).
class FieldCharacter : public FieldActorVisual {
public:
    static constexpr float kFullTone = 1.0f;
    static constexpr float kReducedTone = 0.5625f;

    // Body height, the rules' scale, the overlay's start and the hand-over of motions to it.
    void Initialize();
    void Setup(std::shared_ptr<FieldCharacterObject> newAppearance) override;
    void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) override;
    void ClearMaterials() { materials.clear(); }
    void Release() override;
    void CopyPositionFrom(const FieldActor& other) override;

    // --- movement and collision ---
    // A step another character refuses is reported to the blocked callback once the request is over.
    void MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                const std::string& requestedMotion, bool loopMotion, std::optional<eng::Vector2> stepVector,
                float duration) override;
    bool IsStepRefusedByActor() const override { return refusedByCharacter_ && IsStepRefused(); }
    eng::Vector3 ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& target) override;
    // The nearest hit that is an obstacle for this character (strictly nearer replaces); none when none is.
    // A hit collider without a field actor is a NullReferenceException.
    virtual eng::RaycastHit2D PickHit(const std::vector<eng::RaycastHit2D>& hits,
                                      const eng::Vector2& direction, const eng::Vector3& target,
                                      const eng::Collider2D* excludedA,
                                      const eng::Collider2D* excludedB) const;
    // Characters block characters and let every other actor through.
    bool LetsPass(const FieldActor& mover, const eng::Vector2& direction) const override;
    bool IsColliderTrigger() const { return !collider || collider->isTrigger; }
    eng::Vector2 GetVisualPosition() const;
    void Update() override;
    void TurnTowardsIfAllowed(const eng::Component& other);
    // What a subclass runs after each move request; nothing here.
    virtual void FollowUpMove(const eng::Vector3& /*target*/, std::optional<std::int32_t> /*speedKind*/) {}

    // --- appearance and rendering ---
    void SetLayerTextures(eng::Texture* first, eng::Texture* second);
    void ApplyFullTone();
    void ApplyReducedTone();
    void ShowEffect();
    void HideEffect();
    void OffsetPosition(std::int32_t dx1, std::int32_t dy1, std::int32_t dx2, std::int32_t dy2, float z);
    // The twin takes the body's tone parameters; with copySprite the twin (and the actor's copy) take the
    // body's sprite and both materials its vertical texture range; then the twin takes the body's place,
    // colour and flip, the effect companion its x and colour.
    virtual void SyncRenderers(bool copySprite);
    void UpdateShaderPosition();
    // The body material's two tone parameters into the twin's.
    void CopyToneParams();
    void ApplyAlpha(float alpha) override;
    void StartColorEffect(bool turnOn, float duration) override;
    void UpdateColorEffect() override;
    void ForEachMaterial(const MaterialAction& action) override;
    void ApplyMapTextures();
    void SetStackOffset(float value);
    // The area-object float of the body and twin materials: 1 while the step ends on an area object, else 0.
    void SetOnAreaObject(bool on) override;
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override;
    void ResetRenderState() override;
    void SetLocalScale(const eng::Vector3& scale) override;
    void SetLocalRotation(const eng::Quaternion& rotation) override;
    void PlayMotion(const std::string& name, std::optional<std::int32_t> mode, std::optional<float> speed,
                    std::optional<std::int32_t> repeat, std::function<void()> onEnd) override;
    void ShowMotionPose(const std::string& name, float time) override;
    virtual void ShowOverlay(const OverlayMapping& placement,
                             std::shared_ptr<const SpriteClipTable> extraMotions);
    void HideOverlay();
    void SetOverlaySource(std::shared_ptr<FieldCharacterObject> source);
    void RestoreOverlaySource();
    bool IsOverlayShown() const { return overlay && overlay->IsShown(); }
    void SetOverlayOnly() { overlayOnly_ = true; }
    void ClearOverlayOnly() { overlayOnly_ = false; }
    bool IsOverlayOnly() const { return overlayOnly_; }
    void SetRuleScale(float value, bool refresh);
    float GetRuleScale() const { return ruleScale_; }
    float GetAuxValue() const { return auxValue_; }
    void SetAuxValue(float value) { auxValue_ = value; }
    void SetAuxHalf() { auxValue_ = 0.5f; }
    void ClearAuxValue() { auxValue_ = 0.0f; }

    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<eng::GameObject> visualRoot;
    eng::Ref<eng::SpriteRenderer> twinRenderer;
    eng::Ref<FieldActorOverlay> overlay;
    std::shared_ptr<FieldCharacterObject> overlaySource;
    // Chooses the render layers while overlay textures are set (19 or 15) and after a reset (17 or 0).
    bool drawOnTop = false;
    // An actor for which it answers true is never an obstacle.
    std::function<bool(const FieldActor&)> hitFilter;
    std::vector<eng::Material*> materials;

    std::string TypeName() const override { return "FieldCharacter"; }

protected:
    // The character's own refresh, layer and turn permission; nothing, nothing and yes here.
    virtual void Refresh(bool /*full*/) {}
    virtual void OnLayerChanged(std::int32_t /*layer*/) {}
    virtual bool CanTurn() const { return true; }

private:
    std::vector<eng::RaycastHit2D> Cast(const eng::Vector3& from, const eng::Vector2& direction,
                                        float distance) const;

    // The field components of a collider met while a step is resolved, each looked up once a step (the casts
    // of one step meet the same few colliders again and again).
    struct HitOwners {
        const eng::Collider2D* collider = nullptr;
        FieldActor* actor = nullptr;
        FieldCollisionShape* shape = nullptr;
        FieldCharacter* character = nullptr;
        bool actorKnown = false;
        bool shapeKnown = false;
        bool characterKnown = false;
    };
    HitOwners& OwnersOf(const eng::Collider2D& hitCollider) const;
    FieldActor* ActorOf(const eng::Collider2D& hitCollider) const;
    FieldCollisionShape* ShapeOf(const eng::RaycastHit2D& hit) const;
    FieldCharacter* CharacterOf(const eng::Collider2D& hitCollider) const;
    // Kept only while a step is resolved (`resolving_`), emptied before and after.
    mutable std::vector<HitOwners> hitOwners_;
    bool resolving_ = false;

    // The character that refused the step being resolved (reported to the blocked callback).
    FieldActor* stepBlocker_ = nullptr;
    // Whether the latest refused step was refused by another character.
    bool refusedByCharacter_ = false;
    eng::Vector2 visualRootBase_{};
    eng::Vector2 effectBase_{};
    float ruleScale_ = 0.0f;
    bool overlayOnly_ = false;
    float auxValue_ = 0.0f;
};

}  // namespace game
