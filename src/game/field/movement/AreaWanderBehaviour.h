#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

// Movement kind 2: walks short straight lines in random directions inside a rectangle of the map, waiting a
// randomised interval (0.8 to 1.2 times the record's) between walks. A walk starts only in a direction whose
// first tile is inside the area, free on the collision map, free of other actors and reachable, and goes up
// to the record's steps per move without leaving the area. Blocks, a post, a running wait and an event's
// hold suspend the wandering without losing the time waited.
class AreaWanderBehaviour : public FieldMoveBehaviour {
public:
    // `area`: x the left edge, y the top edge, reaching down to y − height (world units).
    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices,
              const eng::Rect& area);

    bool IsMover() const override { return true; }
    void Update(FieldActor* player) override;
    bool IsAllowedPosition(const eng::Vector2& position) const override { return IsInsideArea(position); }

    // Edges included.
    bool IsInsideArea(const eng::Vector2& position) const;
    // Picks a direction from `dirs` (removing each one tried) and fills `path` with the walk.
    void PickWalk(std::vector<eng::Vector3>& dirs, std::int32_t steps);

    eng::Rect area{};
    std::int32_t stepsPerWalk = 1;
    std::vector<eng::Vector3> path;
};

}  // namespace game
