#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// A polygon collider's outline points: they read as the vector of points, and every assignment tells the
// collider's casts that the shape changed. Assign the whole outline to change it.
class ColliderPoints {
public:
    using value_type = Vector2;
    using const_iterator = std::vector<Vector2>::const_iterator;
    using iterator = const_iterator;

    explicit ColliderPoints(Collider2D& owner) : owner_(owner) {}
    ColliderPoints(const ColliderPoints&) = delete;
    ColliderPoints& operator=(const ColliderPoints& other) { return *this = other.points_; }
    ColliderPoints& operator=(std::vector<Vector2> points) {
        points_ = std::move(points);
        owner_.ShapeChanged();
        return *this;
    }
    operator const std::vector<Vector2>&() const { return points_; }
    const std::vector<Vector2>& value() const { return points_; }
    const_iterator begin() const { return points_.begin(); }
    const_iterator end() const { return points_.end(); }
    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    const Vector2& operator[](std::size_t index) const { return points_[index]; }
    friend bool operator==(const ColliderPoints& a, const std::vector<Vector2>& b) { return a.points_ == b; }

private:
    Collider2D& owner_;
    std::vector<Vector2> points_;
};

// A polygon collider: points relative to the transform's position plus `offset`, in order around one
// simple outline (either winding; it may be concave). Queries test the outline itself: a point is in it when
// it lies inside or on an edge (even-odd rule), and a box overlaps it only with some area in common.
class PolygonCollider2D : public Collider2D {
public:
    ColliderPoints points{*this};

    void GetWorldBounds(Vector2& min, Vector2& max) const override;
    bool OverlapPoint(const Vector2& point) const override;
    const PolygonCollider2D* AsPolygon() const override { return this; }
    // The points in world space (transform position and lossy scale; rotation ignored).
    std::vector<Vector2> GetWorldPoints() const;
    std::string TypeName() const override { return "PolygonCollider2D"; }
};

}  // namespace eng
