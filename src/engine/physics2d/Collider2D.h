#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider2D;
class PolygonCollider2D;

// A vector of a collider's shape (its offset, a box's size): it reads as the vector, and every assignment
// tells the collider's casts that the shape changed. Its parts are read-only: assign the whole vector.
class ColliderVector2 {
private:
    Collider2D& owner_;
    Vector2 value_;

public:
    ColliderVector2(Collider2D& owner, const Vector2& value) : owner_(owner), value_(value) {}
    ColliderVector2(const ColliderVector2&) = delete;
    ColliderVector2& operator=(const ColliderVector2& other) { return *this = other.value_; }
    ColliderVector2& operator=(const Vector2& value);
    operator const Vector2&() const { return value_; }
    const Vector2& value() const { return value_; }

    const float& x = value_.x;
    const float& y = value_.y;
};

// The base of the 2-D colliders: an offset from the transform's position, a trigger flag and, per shape,
// the world-space box it covers (BoxCollider2D, PolygonCollider2D).
class Collider2D : public Behaviour {
public:
    ColliderVector2 offset{*this, Vector2{0.0f, 0.0f}};
    bool isTrigger = false;

    // The shape's world-space bounding box (min and max corners), from the transform's world position and
    // lossy scale; rotation is ignored.
    virtual void GetWorldBounds(Vector2& min, Vector2& max) const = 0;
    // Whether the world point lies in the shape, its edge included (the collider's enabled flag and its
    // object's active state are the caller's to check).
    virtual bool OverlapPoint(const Vector2& point) const;
    // The collider as a polygon, or null when it is another shape (the casts ask it of every collider).
    virtual const PolygonCollider2D* AsPolygon() const { return nullptr; }

    // Tells the casts of its engine that the shape moved or changed (the shape's own fields do so).
    void ShapeChanged();

protected:
    Collider2D() = default;
    // Registers the collider with the box casts of its engine (in the order colliders are added).
    void OnAttached() override;

private:
    friend struct ColliderCastSlot;
    static constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
    // Where the casts keep it (their index of colliders by place).
    std::uint32_t castSlot_ = kNoSlot;
};

}  // namespace eng
