#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldMapServices;
class FieldObjectServices;
class WalkerData;

// The movement behaviour of one non-player actor of a field map: it decides when and where the actor steps,
// and the actor carries the steps out. The base keeps the wait timer, the walk back to the post the actor was
// pushed or stepped off, the blocked time (it grows only in frames in which the actor reports a block and
// falls back to 0 one update after the reports stop), pausing and the initial facing, and resolves blocks by
// giving way: after the wait time it steps aside onto the cheapest free side tile or swaps places with the
// actor in the way. The record is the actor's walker data.
//
// Grid: tiles are 16 units; the four step directions are up, right, down, left; an actor's z carries its
// floor as a drawing order (349, 249, 149 for floors 0 to 2, 49 read back as floor 3).
class FieldMoveBehaviour {
public:
    // The side tiles a relocated actor tries, in tile coordinates (rows grow downwards): E, W, S, N, NW, NE,
    // SW, SE.
    static const std::array<eng::Vector2, 8>& NeighbourOffsets();
    // The floor index of a z value (its drawing order).
    static std::int32_t FloorOf(float z);
    // Whether two positions have the same x and y.
    static bool SameXY(const eng::Vector3& a, const eng::Vector3& b);

    virtual ~FieldMoveBehaviour() = default;

    // Binds the actor's blocked report, keeps the services and reads the record (speed level, stepping
    // flag, initial facing, fixed facing, always active, gives way for a mover).
    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices);

    // --- overridable ---
    virtual float GetBlockedWaitTime() const { return 0.35f; }
    virtual bool IsMover() const { return false; }
    virtual void Start();
    virtual void Update(FieldActor* player);
    virtual void LateUpdate(FieldActor* /*player*/) {}
    virtual void OnFieldState(std::int32_t /*state*/) {}
    // The field's view mode, as the move manager passes it on (0 until told).
    void SetViewMode(std::int32_t mode) { viewMode_ = mode; }
    std::int32_t GetViewMode() const { return viewMode_; }
    virtual void Pause();
    virtual void Resume();
    // The actor reports that `other` stands in its way; `position` is where the actor stands.
    virtual void OnBlocked(FieldActor& other, const eng::Vector3& position);
    // The player's actor moves toward the tile this actor holds; true when the two swap.
    virtual bool OnBumpedBy(FieldActor& other, const eng::Vector3& position);
    // Whether the actor may stay where giving way put it.
    virtual bool IsAllowedPosition(const eng::Vector2& /*position*/) const { return false; }
    virtual void Dispose();

    // --- fixed ---
    void PauseFacing(const eng::Vector2& facing);
    FieldActor* GetActor() const { return actor_; }
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
    void SetWaitTime(float seconds) { waitTimer = seconds; }
    bool HasBlocker() const { return blocker != nullptr; }
    bool HasNoPost() const { return post == eng::Vector3{}; }
    bool CanGiveWay() const;
    void AccumulateBlockedTime();
    void ResetBlockedTime() { previousBlockedTime = blockedTime = 0.0f; }
    void ApplyPendingFacing();
    // Turns the actor to the direction and plays its walking motion in place.
    void StepInPlace(const eng::Vector2& direction);
    // Walks back to the post with collisions off (through an actor whose own walk back blocks it).
    void RerouteToPost();
    void RerouteIfBlockedBy(const FieldActor* other);
    // Whether a registered field actor stands at the position (wrapped on a looping map; the floor counts).
    bool IsOccupied(const eng::Vector3& position) const;
    // The two actors step onto each other's position, collisions off while the steps are issued.
    void SwapWith(FieldActor& other);
    // Puts the actor on the side tile with the shortest route back to `tile` and makes `tile` its post.
    void RelocateFrom(const eng::Vector3& tile);

    // The actor's record when it is walker data, else null.
    WalkerData* Record() const;

    float interval = 0.0f;
    float nextInterval = 0.0f;
    float elapsed = 0.0f;
    std::int32_t speedLevel = 0;
    float previousBlockedTime = 0.0f;
    float blockedTime = 0.0f;
    eng::Vector3 post{};
    FieldActor* blocker = nullptr;
    float waitTimer = 0.0f;
    bool steppingFlag = false;
    bool fixedFacing = false;
    bool alwaysActive = false;
    bool givesWay = true;
    bool active = false;
    eng::Vector2 pendingFacing{0.0f, 0.0f};

protected:
    // One step toward the target (speed level, stepping display, a duration of 0 takes the level's).
    static void StepTo(FieldActor& actor, const eng::Vector3& target, std::int32_t speedLevel, bool stepping,
                       float duration = 0.0f);
    // Walks the points (a copy); the stepping display follows the flag.
    static void WalkPath(FieldActor& actor, const std::vector<eng::Vector3>& points, std::int32_t speedLevel,
                         bool stepping);
    // The route from the actor's tile to the target position's tile (floors from z).
    std::vector<eng::Vector3> RouteTo(const eng::Vector3& target) const;
    // Leaves the wait when the actor is held: drops its queued points (the running step finishes). True
    // when held.
    bool DropPathWhileHeld();
    // The wandering movers' clock: true once per randomised interval (0.8 to 1.2 times the record's) while
    // the actor is free to move (not waiting, not blocked, at no post, not held, standing still); in between,
    // a stepping actor steps in place.
    bool NextMoveDue();
    // A uniform random permutation of [0, n).
    static std::vector<std::size_t> Shuffled(std::size_t n);

    std::array<eng::Vector3, 4> directions{};
    FieldActor* actor_ = nullptr;
    // The same actor, to tell it at the end only while it still lives.
    eng::Ref<FieldActor> liveActor_;
    FieldMapServices* mapServices_ = nullptr;
    FieldObjectServices* objectServices_ = nullptr;
    std::int32_t viewMode_ = 0;
};

}  // namespace game
