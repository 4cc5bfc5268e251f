#pragma once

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
};

}  // namespace game
