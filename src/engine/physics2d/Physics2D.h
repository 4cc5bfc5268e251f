#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

// 2-D queries over the box colliders of the loaded scenes, and the layer collision matrix (every pair of
// the 32 layers collides until told otherwise). Per engine; main thread only.
class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The mask of the layers that collide with the layer.
    static std::int32_t GetLayerCollisionMask(int layer);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Every enabled collider on an active object of a layer in the mask that the ray meets within the
    // distance, nearest first (ties in scene order). A ray that starts inside a collider (its edge
    // included) hits it at distance 0; a zero direction finds only those. A ray that only grazes an edge
    // misses. Triggers are hit too.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity, std::int32_t layerMask = -1);
};

}  // namespace eng
