#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

// A route: the object's polygon (closed; it wins when both exist) or polyline as world points around its
// origin, with a point every 16 pixels between vertices (y flipped to grow upwards).
class RouteData : public FieldObjectData {
public:
    // The most tiles one edge may span; a longer (or not finite) edge is an ArgumentException naming the
    // object.
    static constexpr int kMaxPointsPerEdge = 4096;

    void Setup(const MapObjectDef& settings) override;
    // Builds the points again around another origin.
    void Rebuild(const eng::Vector3& around);

    // The map object the route is re-anchored at (its map object entry's anchor id; 0: none).
    std::int32_t anchorId = 0;
    std::vector<eng::Vector3> points;
    std::vector<eng::Vector2> vertices;
    bool isClosed = false;
};

}  // namespace game
