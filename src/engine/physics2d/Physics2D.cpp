#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/BehaviourCalls.h"
#include "engine/core/BehaviourCast.h"
#include "engine/core/BehaviourSnapshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace eng {

// The casts' hold on a collider's place in their index.
struct ColliderCastSlot {
    static std::uint32_t& Of(Collider2D& collider) { return collider.castSlot_; }
    static constexpr std::uint32_t kNone = Collider2D::kNoSlot;
};

namespace {
// Bit b of row a: layers a and b collide.
struct LayerMatrix {
    std::array<std::uint32_t, Physics2D::kLayerCount> rows;
    LayerMatrix() { rows.fill(0xFFFFFFFFu); }
    // Layers checked by the caller.
    bool Collide(int layerA, int layerB) const {
        return (rows[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
    }
};

LayerMatrix& Matrix() {
    return Engine::Current().Service<LayerMatrix>();
}

// The polygon queries work in double: map outlines lie thousands of units from the origin, where a float step
// is larger than the nudge that tells touching from entering.
struct PointD {
    double x;
    double y;
};

// Every collider made under the engine, in creation order, and an index of where they lie: a grid of square
// cells, each listing the colliders whose world box reaches into it (a collider spanning many cells, or one
// whose box is not finite, is listed apart and met by every cast). A collider's place is taken again when its
// shape changes or its transform (or a parent of it) moves, before the next query; a cast then meets only the
// colliders listed in the cells it sweeps, in creation order, and tests each as before. The destroyed ones
// are skipped and dropped when the list has doubled since it was last swept.
struct ColliderEntry {
    Ref<Collider2D> collider;
    // The cells the collider is listed in, or none when it is listed apart.
    std::int64_t cellX0 = 0;
    std::int64_t cellY0 = 0;
    std::int64_t cellX1 = -1;
    std::int64_t cellY1 = -1;
    bool apart = false;
    bool listed = false;
    bool dirty = false;
    std::uint32_t mark = 0;
    // What the trigger contacts took of the collider: its world box (and a polygon's outline, and whether
    // boxes it met shared area with it), while its transform keeps the change stamp they were taken at and
    // its shape stays as it was.
    bool shapeKnown = false;
    bool outlineKnown = false;
    std::uint64_t shapeStamp = 0;
    Vector2 min{};
    Vector2 max{};
    std::vector<PointD> outline{};
    struct Area {
        Vector2 min;
        Vector2 max;
        bool shared;
    };
    std::vector<Area> areas{};
    // How many times the contacts took the shape again (a polygon's outline is new each time).
    std::uint32_t shapeTakes = 0;
    // What the last search for trigger contacts saw of the collider: whether it took part, and then its
    // layer, trigger flag, box and which taking of its shape. A contact between two colliders that kept all
    // of it holds as that search found it; `searchStale` marks, for the search under way, one that did not.
    bool searched = false;
    bool searchedTrigger = false;
    bool searchStale = false;
    int searchedLayer = 0;
    std::uint32_t searchedTakes = 0;
    Vector2 searchedMin{};
    Vector2 searchedMax{};
    // The collider when the step under way found it usable, else null, and whether a behaviour of its
    // object then heard stays.
    Collider2D* usableNow = nullptr;
    bool hearsStay = false;
};

struct ColliderRegistry {
    static constexpr float kCellSize = 32.0f;
    // A collider covering more cells than this is listed apart.
    static constexpr std::int64_t kMostCells = 64;

    std::vector<ColliderEntry> entries;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> apart;
    std::vector<std::uint32_t> dirty;
    std::vector<Ref<Transform>> moved;
    // The slots a query meets (kept to spare an allocation per cast).
    std::vector<std::uint32_t> candidates;
    std::uint32_t mark = 0;
    std::size_t sweepAt = 64;
    // Counts the sweeps, each of which gives the colliders new slots.
    std::uint64_t sweeps = 0;
};

ColliderRegistry& CastRegistry() {
    return Engine::Current().Service<ColliderRegistry>();
}

std::uint64_t ColliderCellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
}

// The cell range a world box covers; false when it is not finite or reaches past the grid's numbers.
bool ColliderCellRange(double minX, double minY, double maxX, double maxY, std::int64_t& x0, std::int64_t& y0,
                       std::int64_t& x1, std::int64_t& y1) {
    constexpr double kLimit = 1.0e9;
    if (!(minX >= -kLimit && minY >= -kLimit && maxX <= kLimit && maxY <= kLimit && minX <= maxX &&
          minY <= maxY))
        return false;
    x0 = static_cast<std::int64_t>(std::floor(minX / ColliderRegistry::kCellSize));
    y0 = static_cast<std::int64_t>(std::floor(minY / ColliderRegistry::kCellSize));
    x1 = static_cast<std::int64_t>(std::floor(maxX / ColliderRegistry::kCellSize));
    y1 = static_cast<std::int64_t>(std::floor(maxY / ColliderRegistry::kCellSize));
    return true;
}

void UnlistCollider(ColliderRegistry& registry, std::uint32_t slot) {
    ColliderEntry& entry = registry.entries[slot];
    if (!entry.listed)
        return;
    entry.listed = false;
    if (entry.apart) {
        std::erase(registry.apart, slot);
        entry.apart = false;
        return;
    }
    for (std::int64_t y = entry.cellY0; y <= entry.cellY1; ++y)
        for (std::int64_t x = entry.cellX0; x <= entry.cellX1; ++x) {
            const auto cell = registry.cells.find(ColliderCellKey(x, y));
            if (cell == registry.cells.end())
                continue;
            std::erase(cell->second, slot);
            if (cell->second.empty())
                registry.cells.erase(cell);
        }
}

// Lists a live collider where its world box lies now.
void ListCollider(ColliderRegistry& registry, std::uint32_t slot) {
    ColliderEntry& entry = registry.entries[slot];
    Collider2D* collider = entry.collider.get();
    Vector2 min;
    Vector2 max;
    collider->GetWorldBounds(min, max);
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    entry.listed = true;
    if (!ColliderCellRange(min.x, min.y, max.x, max.y, x0, y0, x1, y1) ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > ColliderRegistry::kMostCells) {
        entry.apart = true;
        registry.apart.push_back(slot);
        return;
    }
    entry.cellX0 = x0;
    entry.cellY0 = y0;
    entry.cellX1 = x1;
    entry.cellY1 = y1;
    for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t x = x0; x <= x1; ++x)
            registry.cells[ColliderCellKey(x, y)].push_back(slot);
}

void MarkColliderDirty(ColliderRegistry& registry, std::uint32_t slot) {
    ColliderEntry& entry = registry.entries[slot];
    if (entry.dirty)
        return;
    entry.dirty = true;
    registry.dirty.push_back(slot);
}

// Drops the destroyed colliders and lists the others again, keeping their creation order.
void SweepColliders(ColliderRegistry& registry) {
    std::vector<ColliderEntry> live;
    live.reserve(registry.entries.size());
    for (ColliderEntry& entry : registry.entries)
        if (entry.collider)
            live.push_back(ColliderEntry{entry.collider});
    registry.entries = std::move(live);
    registry.cells.clear();
    registry.apart.clear();
    registry.dirty.clear();
    for (std::uint32_t slot = 0; slot < registry.entries.size(); ++slot) {
        ColliderCastSlot::Of(*registry.entries[slot].collider) = slot;
        ListCollider(registry, slot);
    }
    registry.sweepAt = std::max<std::size_t>(64, registry.entries.size() * 2);
    ++registry.sweeps;
}

void OnColliderTransformMoved(Transform& transform) {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<ColliderRegistry>().moved.emplace_back(&transform);
}

// Takes up the moves and shape changes since the last query: every changed collider is listed where it lies.
void SyncColliders(ColliderRegistry& registry) {
    if (!registry.moved.empty()) {
        std::vector<Ref<Transform>> moved;
        moved.swap(registry.moved);
        for (const Ref<Transform>& entry : moved) {
            Transform* transform = entry.get();
            if (transform == nullptr)
                continue;
            transform->set_watchPending(false);
            for (Collider2D* collider : transform->gameObject()->GetComponents<Collider2D>()) {
                const std::uint32_t slot = ColliderCastSlot::Of(*collider);
                if (slot < registry.entries.size() && registry.entries[slot].collider.get() == collider)
                    MarkColliderDirty(registry, slot);
            }
        }
    }
    if (registry.entries.size() >= registry.sweepAt) {
        SweepColliders(registry);
        return;
    }
    for (const std::uint32_t slot : registry.dirty) {
        ColliderEntry& entry = registry.entries[slot];
        entry.dirty = false;
        UnlistCollider(registry, slot);
        if (entry.collider)
            ListCollider(registry, slot);
    }
    registry.dirty.clear();
}

// The slots, in creation order, of the colliders whose listing reaches the world box (every collider when the
// box is not finite or covers many cells).
const std::vector<std::uint32_t>& CastCandidates(ColliderRegistry& registry, double minX, double minY,
                                                 double maxX, double maxY) {
    SyncColliders(registry);
    std::vector<std::uint32_t>& out = registry.candidates;
    out.clear();
    // A margin far wider than any rounding between the listing's boxes and the tests that follow.
    constexpr double kMargin = 1.0;
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    const bool ranged =
        ColliderCellRange(minX - kMargin, minY - kMargin, maxX + kMargin, maxY + kMargin, x0, y0, x1, y1);
    if (!ranged || (x1 - x0 + 1) * (y1 - y0 + 1) > 4 * ColliderRegistry::kMostCells) {
        for (std::uint32_t slot = 0; slot < registry.entries.size(); ++slot)
            out.push_back(slot);
        return out;
    }
    if (++registry.mark == 0) {
        for (ColliderEntry& entry : registry.entries)
            entry.mark = 0;
        registry.mark = 1;
    }
    const auto take = [&](std::uint32_t slot) {
        ColliderEntry& entry = registry.entries[slot];
        if (entry.mark == registry.mark)
            return;
        entry.mark = registry.mark;
        out.push_back(slot);
    };
    for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t x = x0; x <= x1; ++x) {
            const auto cell = registry.cells.find(ColliderCellKey(x, y));
            if (cell != registry.cells.end())
                for (const std::uint32_t slot : cell->second)
                    take(slot);
        }
    for (const std::uint32_t slot : registry.apart)
        take(slot);
    std::sort(out.begin(), out.end());
    return out;
}

// The contacts that held at the end of the last fixed step, as (first, second) in registration order, and
// the search's list they are (0: none, or they are being told).
struct TriggerContactState {
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> touching;
    std::uint64_t list = 0;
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

std::vector<PointD> ToDouble(const std::vector<Vector2>& points) {
    std::vector<PointD> out;
    out.reserve(points.size());
    for (const Vector2& p : points)
        out.push_back(PointD{p.x, p.y});
    return out;
}

constexpr double kEdgeTolerance = 1e-6;
// How far past a contact a sweep looks to see whether it goes in, and the least common area that counts.
constexpr double kNudge = 1e-4;
constexpr double kMinArea = 1e-9;

bool OnSegment(const PointD& p, const PointD& a, const PointD& b) {
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (std::fabs(cross) > kEdgeTolerance * std::max(1.0, length))
        return false;
    return p.x >= std::min(a.x, b.x) - kEdgeTolerance && p.x <= std::max(a.x, b.x) + kEdgeTolerance &&
           p.y >= std::min(a.y, b.y) - kEdgeTolerance && p.y <= std::max(a.y, b.y) + kEdgeTolerance;
}

// Even-odd rule; a point on an edge counts only when `edgeIncluded`.
bool InPolygon(const std::vector<PointD>& poly, const PointD& p, bool edgeIncluded) {
    const std::size_t n = poly.size();
    if (n == 0)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const PointD& a = poly[i];
        const PointD& b = poly[j];
        if (OnSegment(p, a, b))
            return edgeIncluded;
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

// The area the polygon has in common with the box (the outline clipped by each side of the box in turn).
double CommonArea(const std::vector<PointD>& poly, const PointD& lo, const PointD& hi) {
    // The outline as clipped so far and the next one, kept from call to call: the trigger contacts ask this
    // of every polygon in contact in every fixed step.
    thread_local std::vector<PointD> current;
    thread_local std::vector<PointD> next;
    current.assign(poly.begin(), poly.end());
    for (int side = 0; side < 4 && !current.empty(); ++side) {
        const auto inside = [&](const PointD& p) {
            switch (side) {
                case 0:
                    return p.x >= lo.x;
                case 1:
                    return p.x <= hi.x;
                case 2:
                    return p.y >= lo.y;
                default:
                    return p.y <= hi.y;
            }
        };
        const auto cut = [&](const PointD& a, const PointD& b) {
            const bool vertical = side < 2;
            const double edge = side == 0 ? lo.x : side == 1 ? hi.x : side == 2 ? lo.y : hi.y;
            const double t = vertical ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
            return PointD{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        };
        next.clear();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const PointD& a = current[i];
            const PointD& b = current[(i + 1) % current.size()];
            const bool inA = inside(a);
            const bool inB = inside(b);
            if (inA) {
                next.push_back(a);
                if (!inB)
                    next.push_back(cut(a, b));
            } else if (inB) {
                next.push_back(cut(a, b));
            }
        }
        current.swap(next);
    }
    double twice = 0.0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const PointD& a = current[i];
        const PointD& b = current[(i + 1) % current.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5;
}

// Where the ray o + d t crosses the segment a-b (no value when parallel or beside it).
bool CrossSegment(const PointD& o, const PointD& d, const PointD& a, const PointD& b, double& t) {
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double denom = d.x * ey - d.y * ex;
    if (denom == 0.0)
        return false;
    const double wx = a.x - o.x;
    const double wy = a.y - o.y;
    t = (wx * ey - wy * ex) / denom;
    const double u = (wx * d.y - wy * d.x) / denom;
    return u >= -kEdgeTolerance && u <= 1.0 + kEdgeTolerance;
}

// The first distance at which the ray goes into the polygon within `maxDistance`, or a negative value.
double PolygonRayEntry(const std::vector<PointD>& poly, const PointD& o, const PointD& d,
                       double maxDistance) {
    std::vector<double> times;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        double t = 0.0;
        if (CrossSegment(o, d, poly[i], poly[(i + 1) % poly.size()], t) && t >= 0.0 && t <= maxDistance)
            times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    for (const double t : times) {
        const double probe = t + kNudge;
        if (InPolygon(poly, PointD{o.x + d.x * probe, o.y + d.y * probe}, false))
            return t;
    }
    return -1.0;
}

// The first distance at which a box of half extents h centred on o and moved along d comes to share some
// area with the polygon within `maxDistance` (0 when it does at the start), or a negative value. Contact
// begins only where a side of the box passes a corner of the polygon or a corner of the box crosses an edge,
// so those moments are the candidates; each is kept when the box a nudge later overlaps with some area.
double PolygonBoxEntry(const std::vector<PointD>& poly, const PointD& o, const PointD& h, const PointD& d,
                       double maxDistance, bool sweep) {
    const auto overlapsAt = [&](double t) {
        const PointD c{o.x + d.x * t, o.y + d.y * t};
        return CommonArea(poly, PointD{c.x - h.x, c.y - h.y}, PointD{c.x + h.x, c.y + h.y}) > kMinArea;
    };
    if (overlapsAt(0.0))
        return 0.0;
    if (!sweep)
        return -1.0;
    std::vector<double> times{0.0};
    for (const PointD& v : poly) {
        if (d.x != 0.0) {
            times.push_back((v.x - (o.x - h.x)) / d.x);
            times.push_back((v.x - (o.x + h.x)) / d.x);
        }
        if (d.y != 0.0) {
            times.push_back((v.y - (o.y - h.y)) / d.y);
            times.push_back((v.y - (o.y + h.y)) / d.y);
        }
    }
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0}) {
            const PointD corner{o.x + sx * h.x, o.y + sy * h.y};
            for (std::size_t i = 0; i < poly.size(); ++i) {
                double t = 0.0;
                if (CrossSegment(corner, d, poly[i], poly[(i + 1) % poly.size()], t))
                    times.push_back(t);
            }
        }
    std::sort(times.begin(), times.end());
    for (const double t : times) {
        if (t < 0.0 || t >= maxDistance)
            continue;
        if (overlapsAt(std::min(t + kNudge, maxDistance)))
            return t;
    }
    return -1.0;
}

// Every place a box of half extents h centred on o takes on its way along d up to `distance`, grown by a
// margin far wider than the rounding of the outline test (a box whose bounds miss this shares no area).
struct SweptBox {
    PointD lo;
    PointD hi;
};

SweptBox SweptBoxOf(const PointD& o, const PointD& h, const PointD& d, double distance) {
    constexpr double kMargin = 1e-3;
    const PointD end{o.x + d.x * distance, o.y + d.y * distance};
    return SweptBox{PointD{std::min(o.x, end.x) - h.x - kMargin, std::min(o.y, end.y) - h.y - kMargin},
                    PointD{std::max(o.x, end.x) + h.x + kMargin, std::max(o.y, end.y) + h.y + kMargin}};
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
    ColliderRegistry& registry = CastRegistry();
    castSlot_ = static_cast<std::uint32_t>(registry.entries.size());
    registry.entries.push_back(ColliderEntry{Ref<Collider2D>(this)});
    MarkColliderDirty(registry, castSlot_);
    transform()->set_watched(true);
    Transform::SetChangeListener(&OnColliderTransformMoved);
}

void Collider2D::ShapeChanged() {
    Engine* engine = castSlot_ == kNoSlot ? nullptr : Engine::CurrentOrNull();
    if (engine == nullptr)
        return;
    ColliderRegistry& registry = engine->Service<ColliderRegistry>();
    if (castSlot_ < registry.entries.size() && registry.entries[castSlot_].collider.get() == this) {
        registry.entries[castSlot_].shapeKnown = false;
        MarkColliderDirty(registry, castSlot_);
    }
}

ColliderVector2& ColliderVector2::operator=(const Vector2& value) {
    value_ = value;
    owner_.ShapeChanged();
    return *this;
}

std::vector<Vector2> PolygonCollider2D::GetWorldPoints() const {
    const Vector3 position = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    std::vector<Vector2> world;
    world.reserve(points.size());
    for (const Vector2& p : points)
        world.push_back(
            Vector2{position.x + (offset.x + p.x) * scale.x, position.y + (offset.y + p.y) * scale.y});
    return world;
}

bool PolygonCollider2D::OverlapPoint(const Vector2& point) const {
    return InPolygon(ToDouble(GetWorldPoints()), PointD{point.x, point.y}, true);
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
    return !Matrix().Collide(layerA, layerB);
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
        float at = -1.0f;
        if (const auto* polygon = collider->AsPolygon()) {
            const std::vector<PointD> poly = ToDouble(polygon->GetWorldPoints());
            if (InPolygon(poly, PointD{origin.x, origin.y}, true))
                at = 0.0f;
            else if (length > 0.0f)
                at = static_cast<float>(
                    PolygonRayEntry(poly, PointD{origin.x, origin.y}, PointD{dir.x, dir.y}, distance));
        } else {
            Vector2 min;
            Vector2 max;
            collider->GetWorldBounds(min, max);
            const bool inside =
                origin.x >= min.x && origin.x <= max.x && origin.y >= min.y && origin.y <= max.y;
            if (inside)
                at = 0.0f;
            else if (length > 0.0f)
                at = EntryDistance(origin, dir, distance, min, max);
        }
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
    const SweptBox reach =
        SweptBoxOf(PointD{origin.x, origin.y}, PointD{hx, hy}, PointD{dir.x, dir.y}, sweep ? distance : 0.0);
    std::vector<RaycastHit2D> hits;
    ColliderRegistry& registry = CastRegistry();
    for (const std::uint32_t slot :
         CastCandidates(registry, reach.lo.x, reach.lo.y, reach.hi.x, reach.hi.y)) {
        Collider2D* collider = registry.entries[slot].collider.get();
        if (collider == nullptr || !collider->enabled() || !collider->gameObject()->activeInHierarchy())
            continue;
        const int layer = collider->gameObject()->layer();
        if (layer < 0 || layer >= kLayerCount || (static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0)
            continue;
        if (const auto* polygon = collider->AsPolygon()) {
            // An outline whose bounds stay clear of every place the box takes on its way cannot share area
            // with it: the outline's own test is left for those that may.
            Vector2 min;
            Vector2 max;
            polygon->GetWorldBounds(min, max);
            if (max.x < reach.lo.x || min.x > reach.hi.x || max.y < reach.lo.y || min.y > reach.hi.y)
                continue;
            const double at =
                PolygonBoxEntry(ToDouble(polygon->GetWorldPoints()), PointD{origin.x, origin.y},
                                PointD{hx, hy}, PointD{dir.x, dir.y}, sweep ? distance : 0.0, sweep);
            if (at >= 0.0)
                hits.push_back(MakeHit(collider, origin, dir, static_cast<float>(at)));
            continue;
        }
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

namespace {

bool Usable(const Collider2D* collider) {
    if (collider == nullptr || !collider->enabled() || !collider->gameObject()->activeInHierarchy())
        return false;
    const int layer = collider->gameObject()->layer();
    return layer >= 0 && layer < Physics2D::kLayerCount;
}

// A collider as one fixed step sees it: its world box, layer and trigger flag, taken once, and a polygon's
// outline in world space, taken when a box first reaches its bounds. No callback runs while the step looks
// for contacts, so these hold for the whole search.
struct ContactShape {
    Collider2D* collider;
    const PolygonCollider2D* polygon;
    ColliderEntry* entry;
    std::uint32_t slot;
    Vector2 min;
    Vector2 max;
    int layer;
    bool isTrigger;
};

// The two colliders of a contact by address, to look contacts up while the callbacks run (no object's memory
// is reused within a frame).
using ContactKey = std::pair<const Collider2D*, const Collider2D*>;

// A shape's reach along x as the pair search sweeps it: its place in the step's list and whether it is a
// trigger.
struct ContactSpan {
    float lo;
    float hi;
    std::uint32_t index;
    bool isTrigger;
};

// Two places in the step's list of shapes: a trigger first, then the shape it may touch.
using ShapePair = std::pair<std::uint32_t, std::uint32_t>;

// A contact by the registry slots of its sides, in the order the contacts are kept: the trigger (the earlier
// of two triggers) first, then the other.
using SlotPair = std::pair<std::uint32_t, std::uint32_t>;

using ColliderPair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

// The two sides of a contact as the step found them, alive then.
using ContactSides = std::pair<Collider2D*, Collider2D*>;

// What the steps keep to spare their allocations: the shapes of the step, the sweep's spans and the pairs it
// finds (and their count per trigger), the contacts looked up and a spare list for the next step's contacts.
struct TriggerStepScratch {
    std::vector<ContactShape> usable;
    std::vector<ContactSpan> spans;
    std::vector<ContactSpan> openTriggers;
    std::vector<ContactSpan> openOthers;
    std::vector<ShapePair> found;
    std::vector<ShapePair> candidates;
    std::vector<std::uint32_t> firsts;
    std::vector<ContactKey> keys;
    std::vector<ContactKey> sortedKeys;
    std::vector<ColliderPair> spare;
    std::vector<std::uint32_t> changed;
    std::vector<SlotPair> fresh;
    std::vector<SlotPair> merged;
    std::vector<ContactSides> sides;
};

// The contacts the last search found, and what it took as given besides the colliders: the registry's slots
// (its count of sweeps) and the layer matrix. `made` counts the lists it made (0: none yet).
struct ContactSearch {
    std::uint64_t made = 0;
    std::uint64_t sweeps = 0;
    std::array<std::uint32_t, Physics2D::kLayerCount> matrix{};
    std::vector<SlotPair> contacts;
};

// The collider's world box, taken again only once its transform or shape changed.
void TakeShape(ColliderEntry& entry, Collider2D& collider) {
    const std::uint64_t stamp = collider.transform()->changeStamp();
    if (entry.shapeKnown && entry.shapeStamp == stamp)
        return;
    collider.GetWorldBounds(entry.min, entry.max);
    ++entry.shapeTakes;
    entry.shapeKnown = true;
    entry.shapeStamp = stamp;
    entry.outlineKnown = false;
    entry.areas.clear();
}

bool SameBits(const Vector2& a, const Vector2& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

// Whether the polygon shares area with the box: the outline's test depends on nothing but the outline and
// the box, so its answer is kept for each box met while the polygon stays where it is.
bool PolygonSharesArea(ContactShape& polygon, const ContactShape& box) {
    // Boxes that keep moving leave answers that are not asked again: the list starts afresh past this.
    constexpr std::size_t kMostAreas = 64;
    ColliderEntry& entry = *polygon.entry;
    for (const ColliderEntry::Area& area : entry.areas)
        if (SameBits(area.min, box.min) && SameBits(area.max, box.max))
            return area.shared;
    if (!entry.outlineKnown) {
        entry.outline = ToDouble(polygon.polygon->GetWorldPoints());
        entry.outlineKnown = true;
    }
    const PointD centre{(static_cast<double>(box.min.x) + box.max.x) * 0.5,
                        (static_cast<double>(box.min.y) + box.max.y) * 0.5};
    const PointD half{(static_cast<double>(box.max.x) - box.min.x) * 0.5,
                      (static_cast<double>(box.max.y) - box.min.y) * 0.5};
    const bool shared = PolygonBoxEntry(entry.outline, centre, half, PointD{0.0, 0.0}, 0.0, false) >= 0.0;
    if (entry.areas.size() >= kMostAreas)
        entry.areas.clear();
    entry.areas.push_back(ColliderEntry::Area{box.min, box.max, shared});
    return shared;
}

bool ShapesShareArea(ContactShape& a, ContactShape& b) {
    if (!(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y))
        return false;
    if (a.polygon == nullptr && b.polygon == nullptr)
        return true;
    if (a.polygon != nullptr && b.polygon != nullptr)
        return false;
    return a.polygon != nullptr ? PolygonSharesArea(a, b) : PolygonSharesArea(b, a);
}

bool InContact(const LayerMatrix& matrix, ContactShape& a, ContactShape& b) {
    if (!a.isTrigger && !b.isTrigger)
        return false;
    if (!matrix.Collide(a.layer, b.layer))
        return false;
    return ShapesShareArea(a, b);
}

enum class ContactCall { kEnter, kStay, kExit };

// The behaviour call (detail::BehaviourCall bit) a contact call makes.
std::uint8_t CallBit(ContactCall call) {
    switch (call) {
        case ContactCall::kEnter:
            return detail::kCallsTriggerEnter;
        case ContactCall::kStay:
            return detail::kCallsTriggerStay;
        case ContactCall::kExit:
            return detail::kCallsTriggerExit;
    }
    return detail::kCallsAll;
}

void Deliver(Engine& engine, MonoBehaviour* b, Collider2D* o, ContactCall call) {
    engine.GuardCall([b, o, call] {
        switch (call) {
            case ContactCall::kEnter:
                b->OnTriggerEnter2D(o);
                break;
            case ContactCall::kStay:
                b->OnTriggerStay2D(o);
                break;
            case ContactCall::kExit:
                b->OnTriggerExit2D(o);
                break;
        }
    });
}

// Tells the behaviours of the collider's object of the other collider; `self` and `other` are the two sides
// as they are now, null once destroyed, and nothing is told unless both are alive. The behaviours are those
// on the object when the call comes, each skipped once it or the other side is gone (no object's memory is
// reused within a frame, so a destroyed one still reads as dead), and skipped when its class keeps
// MonoBehaviour's empty callback.
void Tell(Collider2D* self, Collider2D* other, ContactCall call) {
    if (self == nullptr || other == nullptr)
        return;
    const std::uint8_t bit = CallBit(call);
    const GameObject* go = self->gameObject();
    if ((go->behaviourCalls() & bit) == 0)
        return;
    const std::vector<MonoBehaviour*>& listed = go->behaviours();
    if (listed.empty())
        return;
    Engine& engine = Engine::Current();
    bool first = true;
    for (MonoBehaviour* b : detail::BehaviourSnapshot(listed)) {
        if ((b->calls() & bit) != 0 && Alive(b) && (first || Alive(other)))
            Deliver(engine, b, other, call);
        first = false;
    }
}

// The pairs of the step's shapes that may touch, in the order the contacts are kept: every pair with a
// trigger whose reaches along x meet (closed ends, so it holds every pair whose boxes share area), as
// (trigger, other) with a pair of two triggers as (earlier, later); by the trigger in registration order,
// then by the other. A shape whose box has no number on x meets nothing.
const std::vector<ShapePair>& PairsThatMayTouch(TriggerStepScratch& scratch) {
    const std::vector<ContactShape>& usable = scratch.usable;
    const std::size_t count = usable.size();
    std::vector<ContactSpan>& spans = scratch.spans;
    spans.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const ContactShape& shape = usable[i];
        if (std::isnan(shape.min.x) || std::isnan(shape.max.x))
            continue;
        spans.push_back(ContactSpan{std::min(shape.min.x, shape.max.x), std::max(shape.min.x, shape.max.x),
                                    static_cast<std::uint32_t>(i), shape.isTrigger});
    }
    std::sort(spans.begin(), spans.end(),
              [](const ContactSpan& a, const ContactSpan& b) { return a.lo < b.lo; });
    // The sweep: each span meets the spans still open where it begins. The solid ones are closed only when
    // a trigger comes to meet them.
    std::vector<ContactSpan>& triggers = scratch.openTriggers;
    std::vector<ContactSpan>& others = scratch.openOthers;
    std::vector<ShapePair>& found = scratch.found;
    triggers.clear();
    others.clear();
    found.clear();
    const auto meet = [&found](std::vector<ContactSpan>& open, const ContactSpan& span) {
        std::size_t kept = 0;
        ContactSpan* at = open.data();
        const std::size_t size = open.size();
        for (std::size_t k = 0; k < size; ++k) {
            const ContactSpan& other = at[k];
            if (other.hi < span.lo)
                continue;
            at[kept++] = other;
            if (other.isTrigger && span.isTrigger)
                found.emplace_back(std::min(other.index, span.index), std::max(other.index, span.index));
            else if (other.isTrigger)
                found.emplace_back(other.index, span.index);
            else
                found.emplace_back(span.index, other.index);
        }
        open.resize(kept);
    };
    for (const ContactSpan& span : spans) {
        meet(triggers, span);
        if (span.isTrigger) {
            meet(others, span);
            triggers.push_back(span);
        } else {
            others.push_back(span);
        }
    }
    // Into order: by the first side (a count per shape), then by the second within each.
    std::vector<std::uint32_t>& firsts = scratch.firsts;
    firsts.assign(count + 1, 0);
    for (const ShapePair& pair : found)
        ++firsts[pair.first + 1];
    for (std::size_t i = 0; i < count; ++i)
        firsts[i + 1] += firsts[i];
    std::vector<ShapePair>& out = scratch.candidates;
    out.resize(found.size());
    ShapePair* placed = out.data();
    for (const ShapePair& pair : found)
        placed[firsts[pair.first]++] = pair;
    for (std::size_t k = 1; k < out.size(); ++k) {
        const ShapePair pair = placed[k];
        std::size_t at = k;
        while (at > 0 && placed[at - 1].first == pair.first && placed[at - 1].second > pair.second) {
            placed[at] = placed[at - 1];
            --at;
        }
        placed[at] = pair;
    }
    return out;
}

// The contacts whose both sides are alive now, by address, in their order; the step mostly finds the
// contacts of the last one again in the same order, so a contact is first looked for at its own place. The
// lists are the scratch's while it lasts (a callback that steps the contacts again makes its own).
class LiveContacts {
public:
    // The contacts the step just found, every side alive.
    LiveContacts(TriggerStepScratch& scratch, std::vector<ContactKey>&& keys)
        : scratch_(scratch), keys_(std::move(keys)), sorted_(std::move(scratch.sortedKeys)) {
        sorted_.clear();
    }
    // Pairs of references, a pair with a destroyed side left out.
    template <class Pairs>
    LiveContacts(TriggerStepScratch& scratch, const Pairs& pairs)
        : scratch_(scratch), keys_(std::move(scratch.keys)), sorted_(std::move(scratch.sortedKeys)) {
        keys_.clear();
        sorted_.clear();
        for (const auto& pair : pairs) {
            const Collider2D* first = pair.first.get();
            const Collider2D* second = pair.second.get();
            keys_.emplace_back(first != nullptr && second != nullptr ? first : nullptr, second);
        }
    }
    ~LiveContacts() {
        scratch_.keys = std::move(keys_);
        scratch_.sortedKeys = std::move(sorted_);
    }
    LiveContacts(const LiveContacts&) = delete;
    LiveContacts& operator=(const LiveContacts&) = delete;

    // Whether (first, second), both alive, is one of them; `at` is where the caller's list holds it.
    bool Has(std::size_t at, const Collider2D* first, const Collider2D* second) {
        if (first == nullptr || second == nullptr)
            return false;
        const ContactKey key{first, second};
        if (at < keys_.size() && keys_[at] == key)
            return true;
        if (!sortedMade_) {
            for (const ContactKey& k : keys_)
                if (k.first != nullptr)
                    sorted_.push_back(k);
            std::sort(sorted_.begin(), sorted_.end());
            sortedMade_ = true;
        }
        return std::binary_search(sorted_.begin(), sorted_.end(), key);
    }

private:
    TriggerStepScratch& scratch_;
    std::vector<ContactKey> keys_;
    std::vector<ContactKey> sorted_;
    bool sortedMade_ = false;
};

}  // namespace

namespace {

// Walks the registry for one step: the usable shapes in slot order, each changed since the last search
// (or new to it) listed by its place among them, and every collider's `searchStale` mark set. What each
// collider is now becomes what the search saw. Returns whether any collider changed, a dropped one too.
bool TakeStepShapes(ColliderRegistry& registry, TriggerStepScratch& scratch) {
    std::vector<ContactShape>& usable = scratch.usable;
    std::vector<std::uint32_t>& changed = scratch.changed;
    usable.clear();
    changed.clear();
    bool anyChange = false;
    const std::uint32_t count = static_cast<std::uint32_t>(registry.entries.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        ColliderEntry& entry = registry.entries[slot];
        Collider2D* collider = entry.collider.get();
        if (!Usable(collider)) {
            entry.usableNow = nullptr;
            entry.searchStale = entry.searched;
            anyChange = anyChange || entry.searched;
            entry.searched = false;
            continue;
        }
        TakeShape(entry, *collider);
        const GameObject* go = collider->gameObject();
        entry.usableNow = collider;
        entry.hearsStay = (go->behaviourCalls() & detail::kCallsTriggerStay) != 0;
        const int layer = go->layer();
        const ContactShape shape{collider, collider->AsPolygon(), &entry, slot, entry.min, entry.max,
                                 layer,    collider->isTrigger};
        // A box answers by its corners alone; a polygon's outline is new each time its shape is taken.
        const bool moved = entry.searchedTakes != entry.shapeTakes &&
                           (shape.polygon != nullptr || !SameBits(entry.searchedMin, shape.min) ||
                            !SameBits(entry.searchedMax, shape.max));
        const bool stale = !entry.searched || entry.searchedLayer != shape.layer ||
                           entry.searchedTrigger != shape.isTrigger || moved;
        entry.searchStale = stale;
        entry.searched = true;
        entry.searchedLayer = shape.layer;
        entry.searchedTrigger = shape.isTrigger;
        entry.searchedTakes = entry.shapeTakes;
        entry.searchedMin = shape.min;
        entry.searchedMax = shape.max;
        if (stale) {
            changed.push_back(static_cast<std::uint32_t>(usable.size()));
            anyChange = true;
        }
        usable.push_back(shape);
    }
    return anyChange;
}

// Every contact among the step's shapes, found afresh.
void SearchAllContacts(const LayerMatrix& matrix, TriggerStepScratch& scratch,
                       std::vector<SlotPair>& contacts) {
    std::vector<ContactShape>& usable = scratch.usable;
    contacts.clear();
    const bool anyTrigger =
        std::any_of(usable.begin(), usable.end(), [](const ContactShape& shape) { return shape.isTrigger; });
    if (!anyTrigger)
        return;
    for (const auto& [i, j] : PairsThatMayTouch(scratch))
        if (InContact(matrix, usable[i], usable[j]))
            contacts.emplace_back(usable[i].slot, usable[j].slot);
}

// The contacts of the last search between colliders that did not change, and those of every changed shape
// tested against all the others, in the contacts' order. A pair's answer depends on nothing but its two
// shapes and the layer matrix.
void SearchChangedContacts(const LayerMatrix& matrix, const ColliderRegistry& registry,
                           TriggerStepScratch& scratch, std::vector<SlotPair>& contacts) {
    std::vector<ContactShape>& usable = scratch.usable;
    std::vector<SlotPair>& fresh = scratch.fresh;
    fresh.clear();
    const std::uint32_t count = static_cast<std::uint32_t>(usable.size());
    for (const std::uint32_t c : scratch.changed) {
        const ContactShape& shape = usable[c];
        for (std::uint32_t u = 0; u < count; ++u) {
            const ContactShape& other = usable[u];
            // A pair of two changed shapes is tested once, from the earlier.
            if (u == c || (u < c && other.entry->searchStale) || (!shape.isTrigger && !other.isTrigger))
                continue;
            std::uint32_t first = c;
            std::uint32_t second = u;
            if (other.isTrigger && (!shape.isTrigger || u < c))
                std::swap(first, second);
            if (InContact(matrix, usable[first], usable[second]))
                fresh.emplace_back(usable[first].slot, usable[second].slot);
        }
    }
    std::sort(fresh.begin(), fresh.end());
    std::vector<SlotPair>& merged = scratch.merged;
    merged.clear();
    auto next = fresh.begin();
    for (const SlotPair& pair : contacts) {
        if (registry.entries[pair.first].searchStale || registry.entries[pair.second].searchStale)
            continue;
        while (next != fresh.end() && *next < pair)
            merged.push_back(*next++);
        merged.push_back(pair);
    }
    merged.insert(merged.end(), next, fresh.end());
    contacts.swap(merged);
}

}  // namespace

void Physics2D::StepTriggerContacts() {
    Engine& engine = Engine::Current();
    TriggerStepScratch& scratch = engine.Service<TriggerStepScratch>();
    ColliderRegistry& registry = engine.Service<ColliderRegistry>();
    ContactSearch& search = engine.Service<ContactSearch>();
    const LayerMatrix& matrix = Matrix();
    // The contacts found last hold as long as no collider changed; a few changed ones are tested against
    // the rest; many, or slots or a layer matrix other than the search took, make a new search.
    constexpr std::size_t kMostChanged = 8;
    const bool anyChange = TakeStepShapes(registry, scratch);
    const bool known = search.made != 0 && search.sweeps == registry.sweeps && search.matrix == matrix.rows;
    if (!known || scratch.changed.size() > kMostChanged) {
        SearchAllContacts(matrix, scratch, search.contacts);
        ++search.made;
    } else if (anyChange) {
        SearchChangedContacts(matrix, registry, scratch, search.contacts);
        ++search.made;
    }
    search.sweeps = registry.sweeps;
    search.matrix = matrix.rows;
    const std::uint64_t list = search.made;

    using Pair = ColliderPair;
    TriggerContactState& state = engine.Service<TriggerContactState>();
    std::vector<Pair> before;
    before.swap(state.touching);
    const bool sameAsBefore = state.list == list;
    state.list = 0;
    // A callback that steps the contacts again finds the spare and the keys taken and makes its own.
    std::vector<Pair> now = std::move(scratch.spare);
    now.clear();
    if (sameAsBefore) {
        // The last step told this list, and every side of it is usable still: each contact stays. Up to the
        // first contact one of whose objects hears stays no call runs, so those before it are passed over;
        // from it on a call may change the world, and each contact is told as it is then. The sides were
        // alive when the step began, so their memory lasts the frame and tells whether a call destroyed them.
        now.swap(before);
        const SlotPair* pairs = search.contacts.data();
        const std::size_t count = search.contacts.size();
        const ColliderEntry* entries = registry.entries.data();
        std::size_t k = 0;
        while (k < count && !entries[pairs[k].first].hearsStay && !entries[pairs[k].second].hearsStay)
            ++k;
        if (k < count) {
            std::vector<ContactSides> sides = std::move(scratch.sides);
            sides.clear();
            for (; k < count; ++k) {
                const auto [a, b] = pairs[k];
                sides.emplace_back(entries[std::min(a, b)].usableNow, entries[std::max(a, b)].usableNow);
            }
            const auto hearsStay = [](const Collider2D* side) {
                return (side->gameObject()->behaviourCalls() & detail::kCallsTriggerStay) != 0;
            };
            for (const auto& [first, second] : sides) {
                if (!Alive(first) || !Alive(second) || (!hearsStay(first) && !hearsStay(second)))
                    continue;
                Tell(first, second, ContactCall::kStay);
                Tell(Alive(second) ? second : nullptr, Alive(first) ? first : nullptr, ContactCall::kStay);
            }
            scratch.sides = std::move(sides);
        }
    } else {
        // Kept as (earlier, later) in registration order.
        std::vector<ContactKey> nowKeys = std::move(scratch.keys);
        nowKeys.clear();
        for (const auto& [a, b] : search.contacts) {
            const ColliderEntry& first = registry.entries[std::min(a, b)];
            const ColliderEntry& second = registry.entries[std::max(a, b)];
            now.emplace_back(first.collider, second.collider);
            nowKeys.emplace_back(first.usableNow, second.usableNow);
        }
        // A contact is found again by the addresses of its two live sides: every side of `now` is alive
        // before the calls begin, and no object's memory is reused within a frame, so a live collider at the
        // address of one of them is that one.
        {
            LiveContacts found(scratch, std::move(nowKeys));
            for (std::size_t k = 0; k < before.size(); ++k) {
                const Pair& old = before[k];
                Collider2D* first = old.first.get();
                Collider2D* second = old.second.get();
                if (found.Has(k, first, second))
                    continue;
                Tell(first, second, ContactCall::kExit);
                Tell(old.second.get(), old.first.get(), ContactCall::kExit);
            }
        }
        // Only the contacts of the last step alive now: one found dead here may have left its address to a
        // collider made since.
        LiveContacts held(scratch, before);
        for (std::size_t k = 0; k < now.size(); ++k) {
            const Pair& pair = now[k];
            Collider2D* first = pair.first.get();
            Collider2D* second = pair.second.get();
            const ContactCall call = held.Has(k, first, second) ? ContactCall::kStay : ContactCall::kEnter;
            Tell(first, second, call);
            Tell(pair.second.get(), pair.first.get(), call);
        }
    }
    state.touching = std::move(now);
    state.list = list;
    before.clear();
    scratch.spare = std::move(before);
}

}  // namespace eng
