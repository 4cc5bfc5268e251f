#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"

namespace game {

class FieldActorVisual;

// A field actor that stands for a rectangle of the map rather than a visible thing: areas that react when the
// player stands in them, areas that group other areas. Its record (a RectObjectData) gives the rectangle,
// whether it starts switched on, whether z counts and the entity id of its partner, a sprite actor found
// among the map's objects. The kinds give the enable and disable handlers and use the enter and leave
// actions.
class FieldAreaActor : public FieldActor {
public:
    // The entity record must be a RectObjectData (NullReferenceException without a record,
    // InvalidCastException naming the actor and the record's type for another one): the rectangle and the
    // ignore-z flag.
    virtual void ApplyData();
    // Switches the area as its record says (running the matching handler), then links its partner among
    // the objects.
    virtual void Setup(const std::vector<FieldActor*>* objects);
    // The first object whose record carries the partner id becomes the partner when it is a sprite actor.
    void LinkPartner(const std::vector<FieldActor*>* objects);
    // Inside the rectangle, its edges included: x .. x + width and y - height .. y; outside at another z
    // unless z is ignored.
    bool Contains(const eng::Vector3& point) const;
    // Switched on, and the component active and enabled in the scene.
    bool IsEnabled() const;
    virtual void SetEnabled(bool value);
    // SetEnabled with the negation of IsEnabled: an area whose component is inactive counts as off.
    void Toggle();

    FieldActorVisual* GetPartner() const;
    bool GetEnabledFlag() const { return enabled_; }

    eng::Rect area{0.0f, 0.0f, 0.0f, 0.0f};
    bool ignoreZ = false;
    eng::Ref<FieldActor> partner;
    std::function<void(FieldActor&)> enterAction;
    std::function<void(FieldActor&)> leaveAction;

    std::string TypeName() const override { return "FieldAreaActor"; }

protected:
    virtual void OnAreaEnabled() = 0;
    virtual void OnAreaDisabled() = 0;
    // The entity record as the record type, with the errors ApplyData names.
    template <class Record>
    const Record& RequireRecord(const char* recordName) const;

    bool enabled_ = false;
};

}  // namespace game
