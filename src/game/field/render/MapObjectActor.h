#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/IPerspectiveSprite.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

class MovingActorData;

// What the map builder resolves for a still map object with a sprite of its own: the sprite, and what the
// effect companion shows (kind 0 hides it, 1 shows its own sprite, 2 the given one).
struct MapObjectSpriteInfo {
    eng::Sprite* sprite = nullptr;
    std::int32_t effectKind = 0;
    eng::Sprite* effectSprite = nullptr;
};

// The parts of a map object actor that its two kinds (still and frame-animated) share: the entity ids whose
// marker never counts as shown, the trigger name that gives an object its trigger handle, the four-way test
// of the directions an object may be left in, and the material properties their body shaders read.
struct MapObjectActorShared {
    static constexpr const char* kTriggerName = "talk";
    static constexpr const char* kLayerProperty = "_LayerValue";
    static constexpr std::int32_t kOnTopLayer = 17;
    static constexpr std::int32_t kOverlayLayer = 15;
    static constexpr std::int32_t kOverlayOnTopLayer = 19;
    // The entity ids whose marker is never counted as shown (empty unless the game data sets some).
    static std::vector<std::int32_t>& MarkerExcludedIds();
    static bool IsMarkerExcluded(std::int32_t entityId);
    // The zero vector always; up (0, 1), right, down and left by bits 0 to 3 of the mask; any other vector
    // never. Vectors compare with the engine's equality.
    static bool IsDirectionAllowed(std::int32_t mask, const eng::Vector2& direction);
    // The depth a record's depth level gives the offset root: -2 x level, plus 0.25 for levels 0 and 1, and
    // 0 below level 0.
    static float DepthForLevel(std::int32_t level);
    // The marker operations both kinds share. A new kind is set with the holder active for the call (the
    // marker's own set-up runs only on an active object), then the holder is put back as it was; hiding and
    // showing answer whether they acted: only a marker that counts as shown (`countsAsShown`) is touched.
    static void SetMarkerKind(eng::GameObject& holder, FieldActorMarker* marker, std::int32_t kind);
    static bool HideMarkerIf(bool countsAsShown, FieldActorMarker* marker);
    static bool ShowMarkerIf(bool countsAsShown, FieldActorMarker* marker);
    // The record's marker and trigger as both kinds set them up: the marker (kind 1 for 0) at the record's
    // offsets, one unit in front of the owner, which it belongs to as `markerOwner`; a new trigger handle
    // when the record's name key is the trigger name (the old one detached). Answers whether the record's
    // entity id is one whose marker never counts as shown.
    static bool ApplyMarkerAndTrigger(FieldActor& owner, IFieldObject* markerOwner, FieldActorMarker* marker,
                                      const MovingActorData& record);
};

// A still map object: a field actor drawn by one sprite renderer of its own (its material given the record's
// slicing borders), with a box collider, a marker above it, a mask of the directions it may be left in, a
// copy through the actor's copy companion and, for a sprite taller than a tile, extra band renderers stacked
// one tile apart and two units deeper each, so that a character can stand in front of the lower part. The map
// builder stores its record (a MovingActorData) and calls Setup (a record with a sprite id) or ApplyData.
class MapObjectActor : public FieldActor, public IFieldObject, public IPerspectiveSprite {
public:
    static constexpr const char* kSliceProperties[8] = {"_SliceA", "_SliceB", "_SliceC", "_SliceD",
                                                        "_SliceE", "_SliceF", "_SliceG", "_SliceH"};

    // Gives the renderer the sprite and the companion its effect, cuts a tall sprite into 16-unit bands
    // unless keepWhole, tiles it by the record, lowers the offset root by half the record's height and sets
    // its depth, fills the copy, then ApplyData. A record that is not a MovingActorData is a null-reference
    // error naming the object and the record's class.
    void Setup(const MapObjectSpriteInfo& spriteInfo, bool keepWhole);
    // Collider (a trigger unless solid; 2 smaller than the record on each axis), marker, direction mask,
    // the marker's counted state and the trigger handle from the record. A record that is not a
    // MovingActorData is an InvalidCastException naming the object and the record's class.
    virtual void ApplyData();

    // --- the marker ---
    // The marker takes the kind while the object is active (its active state restored after); nothing
    // without a marker.
    void SetMarkerKind(std::int32_t kind);
    // Whether the marker counts as shown: set by SetMarkerActive (cleared for an excluded entity id at
    // set-up), asked by HideMarkerIf and ShowMarkerIf before they act.
    virtual bool IsMarkerActive() const { return markerActive_; }
    void SetMarkerActive(bool value) { markerActive_ = value; }
    // False while the marker does not count as shown; otherwise hides the marker (its state forgotten) and
    // answers true.
    bool HideMarkerIf();
    // False while the marker does not count as shown; otherwise true when it is shown already, else shows
    // it and answers true.
    virtual bool ShowMarkerIf();

    bool IsDirectionAllowed(const eng::Vector2& direction) const {
        return MapObjectActorShared::IsDirectionAllowed(directionMask, direction);
    }
    // The transform's world x and y plus the offset root's local position.
    eng::Vector2 GetReferencePosition() const override;
    eng::Vector2 GetObjectSize() const override;

    // --- fades, colour and the frame ---
    void FadeOut(float duration) override;
    void FadeIn(float duration) override;
    void StartColorEffect(bool turnOn, float duration) override;
    void UpdateColorEffect() override;
    void ApplyAlpha(float alpha) override;
    void Update() override;
    void Release() override;
    void ForEachMaterial(const MaterialAction& action) override;

    // --- material and transform settings of the body renderer ---
    void SetMaterialFloat(const std::string& property, float value);
    void SetMaterialFloat(int property, float value) override;
    void SetBlendValue(float value) override { SetMaterialFloat("_Blend", value); }
    void SetShaderParams(float a, float b, float c, float d) override;
    // The colour and the strength on the body's material and on every band's, stopping at the first band
    // without a material; nothing when the body has none.
    void SetColorAndStrength(const eng::Color& colour, float value);
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override;
    void ResetRenderState() override;
    void SetLocalRotation(const eng::Quaternion& rotation) override;
    void SetLocalScale(const eng::Vector3& scale) override;
    eng::Vector3 GetCompanionLocalPosition() const override;
    void SetCompanionLocalPosition(const eng::Vector3& position) override;
    float GetBaseScale() const override { return 1.0f; }
    float GetHeightOffset() const override { return 0.0f; }
    eng::Component* GetVisual() const override { return renderer.get(); }

    // IFieldObject
    FieldActor* GetActor() override { return this; }
    FieldActorMarker* GetMarker() override { return marker.get(); }
    bool IsMarkerHighlightRequested() const override { return false; }
    void SetDirectionMask(int mask) override { directionMask = mask; }

    bool GetFlagA() const { return flagA; }
    void SetFlagA(bool value) { flagA = value; }
    bool GetFlagB() const { return flagB; }
    void SetFlagB(bool value) { flagB = value; }
    // How many times the fade completion handlers ran.
    int GetFadeInsCompleted() const { return fadeInsCompleted_; }
    int GetFadeOutsCompleted() const { return fadeOutsCompleted_; }

    eng::Ref<FieldActorMarker> marker;
    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::GameObject> offsetRoot;
    eng::Ref<eng::Object> spareObject;
    float depthOffset = 0.0f;
    // The extra bands, bottom first (the body renderer is not among them).
    std::vector<eng::Ref<eng::SpriteRenderer>> bands;
    std::int32_t directionMask = 15;
    bool flagA = false;
    bool flagB = true;

    std::string TypeName() const override { return "MapObjectActor"; }

protected:
    // The record as a still map object's; the error of the given kind naming the object and the record's
    // class otherwise.
    const MovingActorData& RequireRecord(bool castError) const;
    // The common tail of the set-up of both map object kinds: solid flag and collider size, marker, direction
    // mask, the excluded marker and the trigger handle.
    void ApplyCommonData(const MovingActorData& record);
    void OnFadeInCompleted() { ++fadeInsCompleted_; }
    void OnFadeOutCompleted() { ++fadeOutsCompleted_; }

private:
    void CutIntoBands(const eng::Vector2& size, std::int32_t count, float tiles);

    bool markerActive_ = true;
    SpriteSetting effectSetting_;
    int fadeInsCompleted_ = 0;
    int fadeOutsCompleted_ = 0;
};

}  // namespace game
