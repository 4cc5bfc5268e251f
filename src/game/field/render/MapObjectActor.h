#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"

namespace game {

// A still map object placed from a map record (a MovingActorData): a field actor with a sprite renderer and a
// box collider of its own, a marker above it and a mask of the directions it may be left in. This is the
// part of it the switch object stands on: the record's collider, marker kind and direction mask, and the
// marker's shown state.
class MapObjectActor : public FieldActor {
public:
    // Collider (a trigger unless solid; 2 smaller than the record on each axis) and direction mask from the
    // record. A record that is not a MovingActorData is an InvalidCastException naming the object and the
    // record's class.
    virtual void ApplyData();

    // The marker takes the kind; nothing without a marker.
    void SetMarkerKind(std::int32_t kind);
    std::int32_t GetMarkerKind() const { return markerKind_; }
    // Whether the marker counts as shown.
    virtual bool IsMarkerActive() const { return markerActive_; }
    void SetMarkerActive(bool value) { markerActive_ = value; }
    // False while the marker does not count as shown; otherwise hides it and answers true.
    bool HideMarkerIf();
    // False while the marker does not count as shown; otherwise shows it and answers true.
    virtual bool ShowMarkerIf();
    // The zero vector always; up, right, down and left by bits 0 to 3 of the mask.
    bool IsDirectionAllowed(const eng::Vector2& direction) const;
    void Release() override;

    eng::Ref<FieldActorMarker> marker;
    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<eng::SpriteRenderer> renderer;
    std::int32_t directionMask = 15;

    std::string TypeName() const override { return "MapObjectActor"; }

private:
    std::int32_t markerKind_ = 0;
    bool markerActive_ = true;
};

}  // namespace game
