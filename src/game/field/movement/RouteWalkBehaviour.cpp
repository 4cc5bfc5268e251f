/*
 * Moves an actor along a shared point list. Init takes the pace from the walker record; when a
 * move is due, Update has BuildNextStretch find the actor's position in the list and copy the
 * points that follow, then sends the actor along them. No progress index is stored: the position
 * alone tells where the route goes on.
 */
#include "game/field/movement/RouteWalkBehaviour.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/WalkerData.h"

namespace game {

void RouteWalkBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                              FieldObjectServices* objectServices, bool routeLoops,
                              std::vector<eng::Vector3>* routePoints) {
    stepsPerWalk = 1;
    path.clear();
    FieldMoveBehaviour::Init(actor, mapServices, objectServices);
    loops = routeLoops;
    points = routePoints;
    const WalkerData* record = Record();
    interval = record->interval;
    stepsPerWalk = record->stepsPerMove;
    // Spreads the first wait by up to a fifth either way, so walkers with the same interval do not
    // move in step.
    nextInterval = interval * eng::Random::Range(0.8f, 1.2f);
    pointCount = points != nullptr ? static_cast<std::int32_t>(points->size()) : 0;
}

// More than a query: it can reverse the shared list and use up a pending reverse request. An actor
// standing on none of the points begins at the first one.
void RouteWalkBehaviour::BuildNextStretch(std::vector<eng::Vector3>& list) {
    list.clear();
    const std::int32_t n =
        points != nullptr ? std::min(pointCount, static_cast<std::int32_t>(points->size())) : 0;
    if (n <= 0)
        return;
    const eng::Vector3 p = actor_->transform()->position();
    std::int32_t start = 0;
    for (std::int32_t u = 0; u < n; ++u) {
        if (SameXY((*points)[static_cast<std::size_t>(u)], p)) {
            start = u + 1;
            break;
        }
    }
    for (std::int32_t i = 0; i < stepsPerWalk; ++i) {
        if (start + i >= n) {
            start = -i;
            if (!loops) {
                // Index 0 is now the turning point, so the walk goes on at index 1. On A B C D
                // with two steps from C, the stretch is D, then C.
                start = (1 - i) % n;
                std::reverse(points->begin(), points->end());
            }
        }
        if (reverseRequested) {
            start = n - start;
            std::reverse(points->begin(), points->end());
            reverseRequested = false;
        }
        std::int32_t index = start + i;
        if (index < 0 || index >= n)
            index = loops ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
        list.push_back((*points)[static_cast<std::size_t>(index)]);
    }
}

void RouteWalkBehaviour::Update(FieldActor* player) {
    FieldMoveBehaviour::Update(player);
    // The base update above runs even while paused; only new moves are held back.
    if (paused || !NextMoveDue())
        return;
    BuildNextStretch(path);
    if (path.empty())
        return;
    stretchEnd = path.back();
    WalkPath(*actor_, path, speedLevel, steppingFlag);
}

void RouteWalkBehaviour::OnBlocked(FieldActor& other, const eng::Vector3& position) {
    if (HasNoPost()) {
        std::vector<eng::Vector3> stretch;
        BuildNextStretch(stretch);
        // Only an actor standing on the last point of the coming stretch is handled here; other
        // blocks go to the base.
        if (SameXY(position, actor_->transform()->position()) && !stretch.empty() &&
            SameXY(stretch.back(), other.transform()->position())) {
            if (CanGiveWay())
                SwapWith(other);
            else
                AccumulateBlockedTime();
            return;
        }
    }
    FieldMoveBehaviour::OnBlocked(other, position);
}

bool RouteWalkBehaviour::IsAllowedPosition(const eng::Vector2& position) const {
    // No list is held before Init or after Dispose, so no position is allowed then. Height is
    // ignored below.
    if (points == nullptr)
        return false;
    return std::any_of(points->begin(), points->end(), [&](const eng::Vector3& point) {
        return eng::Vector2{point.x, point.y} == position;
    });
}

void RouteWalkBehaviour::Dispose() {
    points = nullptr;
    path.clear();
    FieldMoveBehaviour::Dispose();
}

}  // namespace game
