#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace eng {

namespace {
// Bit b of row a: layers a and b collide.
struct LayerMatrix {
    std::array<std::uint32_t, Physics2D::kLayerCount> rows;
    LayerMatrix() { rows.fill(0xFFFFFFFFu); }
};

LayerMatrix& Matrix() {
    return Engine::Current().Service<LayerMatrix>();
}

// Every collider made under the engine, in creation order; the destroyed ones are dropped as casts meet them.
struct ColliderRegistry {
    std::vector<Ref<Collider2D>> colliders;
};

void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::kLayerCount)
        throw ArgumentOutOfRangeException("Physics2D: layer " + std::to_string(layer) +
                                          " is outside 0 to 31");
}

// The ray's entry distance into the box, or a negative value when it misses or only grazes it.
float EntryDistance(const Vector2& origin, const Vector2& dir, float maxDistance, const Vector2& min,
                    const Vector2& max) {
    float enter = 0.0f;
    float exit = maxDistance;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {dir.x, dir.y};
    const float lo[2] = {min.x, min.y};
    const float hi[2] = {max.x, max.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0f) {
            if (o[axis] <= lo[axis] || o[axis] >= hi[axis])
                return -1.0f;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter >= exit)
            return -1.0f;
    }
    return enter;
}

RaycastHit2D MakeHit(Collider2D* collider, const Vector2& origin, const Vector2& dir, float at) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.distance = at;
    hit.point = Vector2{origin.x + dir.x * at, origin.y + dir.y * at};
    return hit;
}

// Nearest first; hits at one distance keep the order they were found in.
void SortByDistance(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}
}  // namespace

void BoxCollider2D::GetWorldBounds(Vector2& min, Vector2& max) const {
    const Vector3 position = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    const float cx = position.x + offset.x * scale.x;
    const float cy = position.y + offset.y * scale.y;
    const float hx = std::fabs(size.x * scale.x) * 0.5f;
    const float hy = std::fabs(size.y * scale.y) * 0.5f;
    min = Vector2{cx - hx, cy - hy};
    max = Vector2{cx + hx, cy + hy};
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    Vector2 min;
    Vector2 max;
    GetWorldBounds(min, max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void Collider2D::OnAttached() {
    Engine::Current().Service<ColliderRegistry>().colliders.emplace_back(this);
}

void PolygonCollider2D::GetWorldBounds(Vector2& min, Vector2& max) const {
    const Vector3 position = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    if (points.empty()) {
        min = max = Vector2{position.x + offset.x * scale.x, position.y + offset.y * scale.y};
        return;
    }
    min = Vector2{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    max = Vector2{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2& p : points) {
        const float x = position.x + (offset.x + p.x) * scale.x;
        const float y = position.y + (offset.y + p.y) * scale.y;
        min = Vector2{std::min(min.x, x), std::min(min.y, y)};
        max = Vector2{std::max(max.x, x), std::max(max.y, y)};
    }
}

std::int32_t Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    return static_cast<std::int32_t>(Matrix().rows[static_cast<std::size_t>(layer)]);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    LayerMatrix& matrix = Matrix();
    const auto set = [&](int row, int bit) {
        std::uint32_t& value = matrix.rows[static_cast<std::size_t>(row)];
        if (ignore)
            value &= ~(1u << bit);
        else
            value |= 1u << bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (Matrix().rows[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, std::int32_t layerMask) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const Vector2 dir =
        length > 0.0f ? Vector2{direction.x / length, direction.y / length} : Vector2{0.0f, 0.0f};
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : FindObjectsOfType<Collider2D>()) {
        if (!collider->enabled())
            continue;
        const int layer = collider->gameObject()->layer();
        if (layer < 0 || layer >= kLayerCount || (static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0)
            continue;
        Vector2 min;
        Vector2 max;
        collider->GetWorldBounds(min, max);
        const bool inside = origin.x >= min.x && origin.x <= max.x && origin.y >= min.y && origin.y <= max.y;
        float at = -1.0f;
        if (inside)
            at = 0.0f;
        else if (length > 0.0f)
            at = EntryDistance(origin, dir, distance, min, max);
        if (at >= 0.0f && at <= distance)
            hits.push_back(MakeHit(collider, origin, dir, at));
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(const Vector2& origin, const Vector2& size, float /*angle*/,
                                                const Vector2& direction, float distance,
                                                std::int32_t layerMask) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const bool sweep = length > 0.0f && distance > 0.0f;
    const Vector2 dir = sweep ? Vector2{direction.x / length, direction.y / length} : Vector2{0.0f, 0.0f};
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    std::vector<RaycastHit2D> hits;
    std::vector<Ref<Collider2D>>& registered = Engine::Current().Service<ColliderRegistry>().colliders;
    std::erase_if(registered, [](const Ref<Collider2D>& c) { return !c; });
    for (const Ref<Collider2D>& entry : registered) {
        Collider2D* collider = entry.get();
        if (!collider->enabled() || !collider->gameObject()->activeInHierarchy())
            continue;
        const int layer = collider->gameObject()->layer();
        if (layer < 0 || layer >= kLayerCount || (static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0)
            continue;
        Vector2 min;
        Vector2 max;
        collider->GetWorldBounds(min, max);
        // The sweep of the box is the sweep of its centre against the shape grown by half the box.
        const Vector2 lo{min.x - hx, min.y - hy};
        const Vector2 hi{max.x + hx, max.y + hy};
        const bool overlapping = origin.x > lo.x && origin.x < hi.x && origin.y > lo.y && origin.y < hi.y;
        float at = -1.0f;
        if (overlapping) {
            at = 0.0f;
        } else if (sweep) {
            // Only a sweep that goes into the shape counts, not one that ends on its edge or grazes it.
            at = EntryDistance(origin, dir, distance, lo, hi);
        }
        if (at >= 0.0f)
            hits.push_back(MakeHit(collider, origin, dir, at));
    }
    SortByDistance(hits);
    return hits;
}

}  // namespace eng
