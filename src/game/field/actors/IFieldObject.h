#pragma once

#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldActorMarker;

// What a field object gives the field: its actor, its marker (may be null) and whether it wants its marker
// highlighted whatever the player's focus.
class IFieldObject {
public:
    virtual ~IFieldObject() = default;
    virtual FieldActor* GetActor() = 0;
    virtual FieldActorMarker* GetMarker() = 0;
    virtual bool IsMarkerHighlightRequested() const = 0;
    // Told of the actor that binds it as its controller (the player actor); nothing by default.
    virtual void OnControllerBound(FieldActor& /*controller*/) {}
    // The directions the object may move in (bits 1 up, 2 right, 4 down, 8 left); ignored by default.
    virtual void SetDirectionMask(int /*mask*/) {}
    // Whether a walker may come up to it from the side in the direction (a world direction: (0, 1) is the
    // side above it); every side by default.
    virtual bool AcceptsApproachFrom(const eng::Vector2& /*direction*/) const { return true; }
    // An exact-approach object is walked up to on its own floor's terms: its approach tile may lie on
    // another floor than the walker's, and a cell its floor closes counts when a lower floor opens it. No
    // object is by default.
    virtual bool IsExactApproach() const { return false; }
};

}  // namespace game
