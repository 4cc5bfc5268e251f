#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"

namespace game {

// A still map object placed from a map record (a MovingActorData): a field actor with a sprite renderer and a
// box collider of its own, a marker above it and a mask of the directions it may be left in. Only the part
// of it the switch object stands on is here: the record's collider and direction mask, the marker's kind and
// its shown state.
class MapObjectActor : public FieldActor {
public:
    // Collider (a trigger unless solid; 2 smaller than the record on each axis) and direction mask from the
    // record. A record that is not a MovingActorData is an InvalidCastException naming the object and the
    // record's class; no collider is a NullReferenceException.
    virtual void ApplyData();

    // The marker takes the kind while the object is active (its active state restored after); nothing
    // without a marker.
    void SetMarkerKind(std::int32_t kind);
    // Whether the marker counts as shown.
    virtual bool IsMarkerActive() const { return markerActive_; }
    void SetMarkerActive(bool value) { markerActive_ = value; }
    // False while the marker does not count as shown; otherwise hides the marker and answers true.
    bool HideMarkerIf();
    // False while the marker does not count as shown; otherwise shows it and answers true.
    virtual bool ShowMarkerIf();

    eng::Ref<FieldActorMarker> marker;
    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<eng::SpriteRenderer> renderer;
    std::int32_t directionMask = 15;

    std::string TypeName() const override { return "MapObjectActor"; }

private:
    bool markerActive_ = true;
};

}  // namespace game
