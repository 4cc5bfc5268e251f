/*
 * Answers ray queries by brute force, with no spatial index. RaycastAll normalises the ray, walks
 * the BoxColliders that FindObjectsOfType returns, drops disabled ones and unwanted layers, and
 * asks each remaining one for its world box. EntryDistance then turns ray and box into a distance
 * or a miss, and the hits are sorted at the end. Nothing is kept between calls.
 */
#include "engine/physics3d/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace eng {

void BoxCollider::GetWorldBounds(Vector3& min, Vector3& max) const {
    const Vector3 position = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    const Vector3 c{position.x + center.x * scale.x, position.y + center.y * scale.y,
                    position.z + center.z * scale.z};
    // The absolute value keeps min below max under a mirrored scale: size 2 with scale -3 gives a
    // half extent of 3, not -3.
    const Vector3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    min = c - half;
    max = c + half;
}

namespace {

// Slab test: the distance at which the ray enters the box (0 when it starts inside), or -1 when it misses.
float EntryDistance(const Ray& ray, const Vector3& min, const Vector3& max) {
    // Starting at 0 clips away what lies behind the origin, so a box wholly behind ends with far
    // below near and misses.
    float near = 0.0f;
    float far = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its planes, and dividing could give 0/0, so
        // only the origin's position decides.
        if (dir[axis] == 0.0f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis])
                return -1.0f;
            continue;
        }
        // With origin -5, direction 1 and a slab from -1 to 1, t0 is 4 and t1 is 6.
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far)
            return -1.0f;
    }
    return near;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 direction = ray.direction.normalized();
    const Ray unit{ray.origin, direction};
    for (BoxCollider* collider : FindObjectsOfType<BoxCollider>()) {
        if (!collider->enabled())
            continue;
        const int layer = collider->gameObject()->layer();
        // The range test must come first, as shifting by a negative count or by 32 is undefined.
        if (layer < 0 || layer >= 32 || (static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0)
            continue;
        Vector3 min;
        Vector3 max;
        collider->GetWorldBounds(min, max);
        const float at = EntryDistance(unit, min, max);
        if (at >= 0.0f && at <= maxDistance)
            hits.push_back({collider, at, unit.GetPoint(at)});
    }
    // Stable, so hits at equal distance keep the order in which the colliders were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace eng
