#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/IFieldObject.h"

namespace game {

class NpcData;

// A frame-animated map object: a sprite-motion actor with a box collider, a marker above it, a mask of the
// directions it may be left in and, for a sprite taller than a tile whose record asks for it, a stack of
// 16-unit bands: copies of the body renderer, each showing one 16-texel row of the current frame (a texture
// window in its material) and two units deeper than the band below. Its record is an NpcData.
class AnimatedMapObject : public FieldActorVisual, public IFieldObject {
public:
    // The material properties of the band window (v from bottom to top) and the motion the fixed-motion flag
    // plays.
    static constexpr const char* kWindowBottomProperty = "_WindowBottom";
    static constexpr const char* kWindowTopProperty = "_WindowTop";
    static constexpr const char* kFixedMotion = "fixed";

    // The visual's set-up with the appearance, then the bands, queue, depth, collider, marker, mask, trigger
    // handle and copy from the record; the bands follow every frame from then on. A record that is not an
    // NpcData is an InvalidCastException naming the object and the record's class.
    void Setup(std::shared_ptr<FieldCharacterObject> newAppearance) override;
    // With spriteChanged, each band's window moves to its row of the current sprite; the bands take the
    // body's place, flip and colour; the copy follows.
    void UpdateBands(bool spriteChanged);

    void SetMarkerKind(std::int32_t kind);
    virtual bool IsMarkerActive() const { return markerActive_; }
    void SetMarkerActive(bool value) { markerActive_ = value; }
    bool HideMarkerIf();
    virtual bool ShowMarkerIf();
    bool IsDirectionAllowed(const eng::Vector2& direction) const;
    void PlayFixedMotion();
    eng::Vector2 GetReferencePosition() const override;
    eng::Vector2 GetObjectSize() const override;
    void ResetRenderState() override;
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override;
    void Release() override;

    // IFieldObject
    FieldActor* GetActor() override { return this; }
    FieldActorMarker* GetMarker() override { return marker.get(); }
    bool IsMarkerHighlightRequested() const override { return false; }
    void SetDirectionMask(int mask) override { directionMask = mask; }

    bool GetFlagA() const { return flagA; }
    void SetFlagA(bool value) { flagA = value; }
    bool GetFlagB() const { return flagB; }
    void SetFlagB(bool value) { flagB = value; }

    eng::Ref<FieldActorMarker> marker;
    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<eng::GameObject> offsetRoot;
    float depthOffset = 0.0f;
    // Bottom first; entry 0 is the body renderer.
    std::vector<eng::Ref<eng::SpriteRenderer>> bands;
    std::int32_t directionMask = 15;
    bool flagA = false;
    bool flagB = true;

    std::string TypeName() const override { return "AnimatedMapObject"; }

private:
    const NpcData& RequireRecord() const;

    bool markerActive_ = true;
};

}  // namespace game
