#pragma once

#include <cstdint>
#include <vector>

#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

// Movement kind 3: walks the actor along a route's points, a few per move with a randomised interval
// between moves. At the end a looping route starts again at its first point and a back-and-forth route is
// walked backwards (the shared point list is reversed in place). A walker blocked by an actor standing on the
// end of its next stretch swaps with it after the wait time. The stretch never reads outside the point list:
// an empty route gives an empty stretch, and a turn-back that would leave it wraps (looping) or stays on the
// final point (back and forth).
class RouteWalkBehaviour : public FieldMoveBehaviour {
public:
    // `points` is the route's own list (kept, not copied).
    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices,
              bool loops, std::vector<eng::Vector3>* points);

    bool IsMover() const override { return true; }
    void Update(FieldActor* player) override;
    void OnBlocked(FieldActor& other, const eng::Vector3& position) override;
    // True on any route point.
    bool IsAllowedPosition(const eng::Vector2& position) const override;
    void Dispose() override;

    void RequestReverse() { reverseRequested = true; }
    void SetPaused(bool value) { paused = value; }
    void BuildNextStretch(std::vector<eng::Vector3>& list);

    bool loops = false;
    std::vector<eng::Vector3>* points = nullptr;
    std::int32_t stepsPerWalk = 1;
    bool reverseRequested = false;
    bool paused = false;
    std::vector<eng::Vector3> path;
    std::int32_t pointCount = 0;
    eng::Vector3 stretchEnd{};
};

}  // namespace game
