/*
 * Sends the actor on random straight walks: once the base class says a move is due, Update copies
 * the directions and lets PickWalk use them up until a walk starts. PickWalk leaves its result in
 * the shared member path, which must be empty when it is called.
 */
#include "game/field/movement/AreaWanderBehaviour.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/render/WalkerData.h"

namespace game {

void AreaWanderBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                               FieldObjectServices* objectServices, const eng::Rect& wanderArea) {
    stepsPerWalk = 1;
    path.clear();
    FieldMoveBehaviour::Init(actor, mapServices, objectServices);
    area = wanderArea;
    const WalkerData* record = Record();
    interval = record->interval;
    stepsPerWalk = record->stepsPerMove;
    // An interval of 2 gives a wait between 1.6 and 2.4.
    nextInterval = interval * eng::Random::Range(0.8f, 1.2f);
}

bool AreaWanderBehaviour::IsInsideArea(const eng::Vector2& p) const {
    // y is the top edge, so y 32 with height 64 covers -32 to 32.
    return area.x <= p.x && p.x <= area.x + area.width && area.y - area.height <= p.y && p.y <= area.y;
}

void AreaWanderBehaviour::Update(FieldActor* player) {
    FieldMoveBehaviour::Update(player);
    if (!NextMoveDue())
        return;
    std::vector<eng::Vector3> dirs(directions.begin(), directions.end());
    while (!dirs.empty()) {
        path.clear();
        PickWalk(dirs, stepsPerWalk);
        if (!path.empty()) {
            WalkPath(*actor_, path, speedLevel, steppingFlag);
            // PickWalk has already removed the direction it chose, so a walk that does not get
            // going leads to another direction, and the loop ends when none are left.
            if (actor_->IsStepping())
                break;
        }
    }
}

void AreaWanderBehaviour::PickWalk(std::vector<eng::Vector3>& dirs, std::int32_t steps) {
    const eng::Vector3 p = actor_->transform()->position();
    while (!dirs.empty()) {
        const auto k = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(dirs.size())));
        const eng::Vector3 c = p + dirs[k] * 16.0f;
        if (IsInsideArea(eng::Vector2{c.x, c.y}) && !mapServices_->IsTileBlocked(c) && !IsOccupied(c)) {
            const eng::Vector3 r = actor_->ResolveStepTarget(p, c);
            // A resolved target equal to the start means no step is possible that way.
            if (!(r == p)) {
                for (std::int32_t i = 0; i < steps; ++i) {
                    // Each point repeats the first resolved step. From (0,0) with r (16,0) and 3
                    // steps the points are x 16, 32 and 48; an area ending at x 40 cuts the walk
                    // after 32. Only the first tile was tested for blocks and other actors.
                    const eng::Vector3 q = r + (r - p) * static_cast<float>(i);
                    if (!IsInsideArea(eng::Vector2{q.x, q.y}))
                        break;
                    path.push_back(q);
                }
                dirs.erase(dirs.begin() + static_cast<std::ptrdiff_t>(k));
                return;
            }
        }
        dirs.erase(dirs.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace game
