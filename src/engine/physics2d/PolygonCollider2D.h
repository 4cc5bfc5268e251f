#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// A polygon collider: points relative to the transform's position plus `offset`. Queries see it as the
// bounding box of its points (the field's collision pieces are tile-sized and decide slides by their kind,
// not by their edges).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    void GetWorldBounds(Vector2& min, Vector2& max) const override;
    std::string TypeName() const override { return "PolygonCollider2D"; }
};

}  // namespace eng
