#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// The base of the 2-D colliders: an offset from the transform's position, a trigger flag and, per shape,
// the world-space box it covers (BoxCollider2D, PolygonCollider2D).
class Collider2D : public Behaviour {
public:
    Vector2 offset{0.0f, 0.0f};
    bool isTrigger = false;

    // The shape's world-space bounding box (min and max corners), from the transform's world position and
    // lossy scale; rotation is ignored.
    virtual void GetWorldBounds(Vector2& min, Vector2& max) const = 0;
    // Whether the world point lies in the shape, its edge included (the collider's enabled flag and its
    // object's active state are the caller's to check).
    virtual bool OverlapPoint(const Vector2& point) const;

protected:
    Collider2D() = default;
    // Registers the collider with the box casts of its engine (in the order colliders are added).
    void OnAttached() override;
};

}  // namespace eng
