#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace eng {

class BoxCollider;

// One collider a ray met, and how far along the ray.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    Vector3 point{};
};

// The 3-D queries of the touch areas: a ray against the boxes of the enabled colliders of active objects.
// Per engine; no simulation.
class Physics {
public:
    Physics() = delete;

    // The layer the ray casts leave out by default.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // Every box the ray meets within `maxDistance` on the layers of `layerMask`, nearest first; a ray that
    // starts inside a box meets it at distance 0.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              std::int32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace eng
