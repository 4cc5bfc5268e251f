#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// The base of the field actors that stand for a rectangle of the map rather than a visible thing (the jump
// and timer areas): the rectangle of its RectObjectData record (x, y its top-left corner, covering x to
// x + width and y - height to y, bounds included), an enabled switch whose handlers the kinds supply, a
// partner found by entity id among the map's objects, and the enter and leave actions the kinds run.
class FieldAreaActor : public FieldActor {
public:
    using Objects = std::vector<eng::Ref<eng::Component>>;

    // The rectangle and the ignore-z flag from the record; a record that is not an area record is a
    // null-reference error naming the actor.
    virtual void ApplyData();
    // The record's enabled flag through the handlers, then the partner.
    virtual void Setup(const Objects* objects);
    // The first object whose record carries the partner id: the partner when it is a field actor.
    void LinkPartner(const Objects* objects);
    // With ignoreZ off a point at another z is outside.
    virtual bool Contains(const eng::Vector3& point) const;
    // Switched on, and the component active and enabled.
    bool IsEnabled() const;
    virtual void SetEnabled(bool value);
    void Toggle() { SetEnabled(!IsEnabled()); }

    const eng::Rect& GetArea() const { return area_; }
    bool GetIgnoreZ() const { return ignoreZ_; }
    FieldActor* GetPartner() const { return partner_.get(); }
    // The actor of an object of the list (null for none).
    static FieldActor* ActorOf(const eng::Ref<eng::Component>& object);

    std::function<void()> enterAction;
    std::function<void()> leaveAction;

protected:
    virtual void OnAreaEnabled() = 0;
    virtual void OnAreaDisabled() = 0;

private:
    eng::Rect area_{};
    bool ignoreZ_ = false;
    bool enabled_ = false;
    eng::Ref<FieldActor> partner_;
};

}  // namespace game
