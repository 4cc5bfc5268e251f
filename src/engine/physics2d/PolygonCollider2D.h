#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// A polygon collider: points relative to the transform's position plus `offset`, in order around one
// simple outline (either winding; it may be concave). Queries test the outline itself: a point is in it when
// it lies inside or on an edge (even-odd rule), and a box overlaps it only with some area in common.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    void GetWorldBounds(Vector2& min, Vector2& max) const override;
    bool OverlapPoint(const Vector2& point) const override;
    // The points in world space (transform position and lossy scale; rotation ignored).
    std::vector<Vector2> GetWorldPoints() const;
    std::string TypeName() const override { return "PolygonCollider2D"; }
};

}  // namespace eng
