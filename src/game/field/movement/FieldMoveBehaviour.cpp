/*
 * Moves one field actor through waits, walks back and blocks. Init must come first, since it binds
 * the actor, the services and the walker record that the other methods use. From then on control
 * enters in two ways: regular calls to Update, and the actor's blocked callback, which leads to
 * OnBlocked. Giving way, swapping or relocating can leave a place in post; Update then walks the
 * actor there and clears post on arrival. A zero vector in post means that there is none.
 */
#include "game/field/movement/FieldMoveBehaviour.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/movement/RouteSearchException.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/render/WalkerData.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

struct StepAsideCandidate {
    std::int32_t cost = 0;
    eng::Vector3 position{};
    bool allowed = true;
};

eng::Vector2 XY(const eng::Vector3& v) {
    return eng::Vector2{v.x, v.y};
}

}  // namespace

const std::array<eng::Vector2, 8>& FieldMoveBehaviour::NeighbourOffsets() {
    static const std::array<eng::Vector2, 8> offsets = {eng::Vector2{1.0f, 0.0f},   eng::Vector2{-1.0f, 0.0f},
                                                        eng::Vector2{0.0f, 1.0f},   eng::Vector2{0.0f, -1.0f},
                                                        eng::Vector2{-1.0f, -1.0f}, eng::Vector2{1.0f, -1.0f},
                                                        eng::Vector2{-1.0f, 1.0f},  eng::Vector2{1.0f, 1.0f}};
    return offsets;
}

std::int32_t FieldMoveBehaviour::FloorOf(float z) {
    return SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(z)) - 9;
}

bool FieldMoveBehaviour::SameXY(const eng::Vector3& a, const eng::Vector3& b) {
    return XY(a) == XY(b);
}

void FieldMoveBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                              FieldObjectServices* objectServices) {
    // OnBlocked addresses these by index: 0 and 2 are the vertical steps, 1 and 3 the horizontal
    // ones. Another order would put its penalties on the wrong tiles.
    directions = {eng::Vector3{0.0f, 1.0f, 0.0f}, eng::Vector3{1.0f, 0.0f, 0.0f},
                  eng::Vector3{0.0f, -1.0f, 0.0f}, eng::Vector3{-1.0f, 0.0f, 0.0f}};
    post = eng::Vector3{};
    givesWay = true;
    pendingFacing = eng::Vector2{0.0f, 0.0f};
    if (actor == nullptr)
        throw eng::NullReferenceException("A movement behaviour was made without an actor");
    actor_ = actor;
    liveActor_ = actor;
    // The callback holds a bare pointer to this behaviour, so it may run only while the behaviour
    // exists.
    actor->blockedCallback = [this](FieldActor& other, const eng::Vector3& position) {
        OnBlocked(other, position);
    };
    mapServices_ = mapServices;
    objectServices_ = objectServices;
    const WalkerData* record = Record();
    if (record == nullptr)
        throw eng::InvalidCastException("The actor '" + actor->gameObject()->name() +
                                        "' has no walker record to move by");
    speedLevel = record->speedLevel;
    steppingFlag = record->steppingFlag;
    pendingFacing = DirectionUtil::FlagsToVector(record->direction);
    fixedFacing = record->fixedFacing;
    alwaysActive = record->alwaysActive;
    // IsMover is virtual and gives the derived answer because Init runs on the finished object;
    // called from a base constructor it would give false. A non-mover gets false whatever its
    // record says.
    givesWay = record->givesWay ? IsMover() : false;
    active = alwaysActive;
}

WalkerData* FieldMoveBehaviour::Record() const {
    if (actor_ == nullptr)
        return nullptr;
    return dynamic_cast<WalkerData*>(actor_->GetEntityData().get());
}

void FieldMoveBehaviour::Start() {
    actor_->RestorePose();
    ApplyPendingFacing();
}

// Deals with the wait, then the post, then the blocked time, and returns at the first that
// applies. The blocked time is therefore not reset while the actor waits or has a post.
void FieldMoveBehaviour::Update(FieldActor* /*player*/) {
    if (waitTimer > 0.0f) {
        waitTimer = std::max(0.0f, waitTimer - eng::Time::deltaTime());
        return;
    }
    if (!HasNoPost()) {
        if (actor_->IsMoving())
            return;
        if (actor_->transform()->position() == post) {
            post = eng::Vector3{};
            return;
        }
        WalkPath(*actor_, RouteTo(post), speedLevel, steppingFlag);
        // A step that really began clears the blocker. Otherwise the first object found in the way
        // is kept, and the manager reads it after this update to resolve walks that block each
        // other.
        if (actor_->IsStepping()) {
            blocker = nullptr;
        } else if (FieldActor* other = objectServices_->FindBlockingObject(*actor_);
                   other != nullptr && blocker == nullptr) {
            blocker = other;
        }
        return;
    }
    // Reports make the blocked time grow, so a value unchanged since the last update means that
    // none came in between: 0.3 after 0.3 becomes 0, while 0.32 after 0.3 stays.
    if (blockedTime > 0.0f && blockedTime == previousBlockedTime)
        blockedTime = 0.0f;
    previousBlockedTime = blockedTime;
}

void FieldMoveBehaviour::Pause() {
    if (alwaysActive)
        return;
    active = false;
    actor_->Pause();
}

// Unlike Pause, this also stops an always active behaviour. The facing waits in pendingFacing
// until Resume applies it.
void FieldMoveBehaviour::PauseFacing(const eng::Vector2& facing) {
    active = false;
    actor_->Pause();
    if (actor_->turnFlag)
        pendingFacing = facing;
}

void FieldMoveBehaviour::Resume() {
    active = true;
    actor_->Resume();
    // The destination of an unfinished step may have been taken during the pause. If a hit is
    // selected there, the actor returns to where the step began.
    if (actor_->routeFlag && actor_->IsStepping()) {
        const eng::Vector3 destination = actor_->GetStepTo();
        const std::int32_t mask = eng::Physics2D::GetLayerCollisionMask(actor_->gameObject()->layer());
        const auto hits = eng::Physics2D::RaycastAll(XY(destination), eng::Vector2{0.0f, 0.0f},
                                                     eng::Physics2D::kInfinity, mask);
        if (actor_->SelectHit(hits)) {
            // These are read before ClearPath, which may discard them with the step. The way back
            // takes the time already spent: a 0.4 s step stopped at 0.25 returns in 0.1 s.
            const float ratio = actor_->GetStepProgress();
            const float duration = actor_->GetStepDuration();
            const eng::Vector3 origin = actor_->GetStepFrom();
            actor_->ClearPath(true);
            actor_->SetCollisionEnabled(false);
            StepTo(*actor_, origin, 0, steppingFlag, duration * ratio);
            actor_->SetCollisionEnabled(true);
        }
    }
    ApplyPendingFacing();
}

bool FieldMoveBehaviour::CanGiveWay() const {
    // The comparison is strict. With the default wait of 0.35 s and reports 0.1 s apart, four
    // reports bring the time to 0.4 and the fifth gives way.
    return givesWay && GetBlockedWaitTime() < blockedTime && !actor_->IsStepping();
}

void FieldMoveBehaviour::AccumulateBlockedTime() {
    if (givesWay)
        blockedTime += eng::Time::deltaTime();
}

void FieldMoveBehaviour::ApplyPendingFacing() {
    // A held actor keeps its pending facing, so that a later call can still apply it.
    if (actor_->IsHeld())
        return;
    if (pendingFacing == eng::Vector2{0.0f, 0.0f})
        return;
    if (steppingFlag) {
        StepInPlace(fixedFacing ? pendingFacing : XY(actor_->GetFacing()));
    } else if (fixedFacing) {
        actor_->SetFacing(pendingFacing, true);
    }
    pendingFacing = eng::Vector2{0.0f, 0.0f};
}

void FieldMoveBehaviour::StepInPlace(const eng::Vector2& direction) {
    actor_->SetFacing(direction, true);
    actor_->PlayWalkMotion(direction, speedLevel);
    actor_->SetIdleStepping(true);
}

void FieldMoveBehaviour::OnBlocked(FieldActor& other, const eng::Vector3& /*position*/) {
    if (!CanGiveWay()) {
        AccumulateBlockedTime();
        return;
    }
    ResetBlockedTime();
    elapsed = 0.0f;
    const eng::Vector3 otherPosition = other.transform()->position();
    const eng::Vector3 otherFacing = other.GetFacing();
    const eng::Vector3 p = actor_->transform()->position();

    std::array<StepAsideCandidate, 4> candidates;
    for (std::size_t i = 0; i < 4; ++i) {
        StepAsideCandidate& c = candidates[i];
        c.position = p + directions[i] * 16.0f;
        // This keeps the other actor's own tile out of the search below: even with both penalties
        // it ends at -4 + 1 + 2 = -1, and the search starts at 0.
        if (SameXY(c.position, otherPosition))
            c.cost -= 4;
        if (!IsAllowedPosition(XY(c.position))) {
            c.allowed = false;
            c.cost += 1;
        }
    }
    // An actor facing up or down is passed on its left or right; one facing sideways above or below.
    if (otherFacing.x == 0.0f) {
        // With the other actor above and facing down, left and right cost 0, or 1 when not
        // allowed, and down costs 2 or 3. No remaining tile can exceed 3.
        candidates[0].cost += 2;
        candidates[2].cost += 2;
    } else if (otherFacing.y == 0.0f) {
        candidates[1].cost += 2;
        candidates[3].cost += 2;
    }
    // The random order decides between tiles of equal cost, so no side is favoured.
    const std::vector<std::size_t> order = Shuffled(candidates.size());
    for (std::int32_t cost = 0; cost <= 3; ++cost) {
        for (const std::size_t index : order) {
            const StepAsideCandidate& c = candidates[index];
            if (c.cost != cost)
                continue;
            const eng::Vector3 q = mapServices_->AdjustPosition(c.position);
            if (mapServices_->IsTileBlocked(q) || IsOccupied(q))
                continue;
            StepTo(*actor_, q, 0, steppingFlag);
            if (!actor_->IsStepping())
                continue;
            // A post that is already set is kept, so an actor pushed aside twice still returns to
            // the first place.
            if (!c.allowed && HasNoPost())
                post = p;
            return;
        }
    }
    SwapWith(other);
    if (HasNoPost() && !IsAllowedPosition(XY(actor_->GetStepTo())))
        post = actor_->GetStepFrom();
}

bool FieldMoveBehaviour::IsOccupied(const eng::Vector3& position) const {
    const eng::Vector3 wrapped = LoopMapUtil::WrapPosition(position, mapServices_->GetLoopRect());
    // The field actors of the object group registry that stand on the map (a hidden one holds no tile).
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        if (!member || !member->gameObject()->activeInHierarchy())
            continue;
        const auto* registered = member->gameObject()->GetComponent<FieldActor>();
        if (registered != nullptr && registered->transform()->position() == wrapped)
            return true;
    }
    return false;
}

void FieldMoveBehaviour::SwapWith(FieldActor& other) {
    // Both places are read before either step is issued, since a step may change a position.
    // Collisions are off because each target is still held by the other actor.
    const eng::Vector3 a = actor_->transform()->position();
    const eng::Vector3 b = other.transform()->position();
    other.SetCollisionEnabled(false);
    actor_->SetCollisionEnabled(false);
    StepTo(other, a, 0, false);
    StepTo(*actor_, b, 0, steppingFlag);
    other.SetCollisionEnabled(true);
    actor_->SetCollisionEnabled(true);
}

void FieldMoveBehaviour::RerouteToPost() {
    const std::vector<eng::Vector3> route = RouteTo(post);
    actor_->SetCollisionEnabled(false);
    WalkPath(*actor_, route, 0, steppingFlag);
    actor_->SetCollisionEnabled(true);
    blocker = nullptr;
}

void FieldMoveBehaviour::RerouteIfBlockedBy(const FieldActor* other) {
    if (blocker != nullptr && blocker == other)
        RerouteToPost();
}

bool FieldMoveBehaviour::OnBumpedBy(FieldActor& other, const eng::Vector3& position) {
    if (!IsMover())
        return false;
    if (actor_->IsStepping())
        return false;
    SwapWith(other);
    // The swap already sends the bumping actor to this tile. Leaving the same point at the head of
    // its path would make it head there a second time.
    const std::shared_ptr<FieldActor::Path>& path = other.GetPath();
    if (path != nullptr && !path->empty() && path->front() == position)
        path->erase(path->begin());
    if (!IsAllowedPosition(XY(actor_->GetStepTo())))
        post = actor_->GetStepFrom();
    return true;
}

// Tile coordinates carry the floor index in z, but the transform carries the drawing order. The
// original z is therefore put back into both the new place and the post.
void FieldMoveBehaviour::RelocateFrom(const eng::Vector3& tile) {
    const eng::Vector3 own = actor_->transform()->position();
    const auto floor = static_cast<float>(FloorOf(own.z));
    const eng::Vector3 home = mapServices_->TileToWorld(eng::Vector3{tile.x, tile.y, floor});
    const eng::Vector3 goal{tile.x, tile.y, floor};
    // This remains the tile itself when no neighbour has a route back.
    eng::Vector3 kept{tile.x, tile.y, floor};
    std::size_t shortest = std::numeric_limits<std::size_t>::max();
    for (const eng::Vector2& offset : NeighbourOffsets()) {
        const eng::Vector3 candidate{tile.x + offset.x, tile.y + offset.y, floor};
        std::vector<eng::Vector3> route;
        try {
            route = TileRouteBuilder::BuildRoute(*mapServices_, candidate, goal, actor_->routeFlag);
        } catch (const RouteSearchException&) {
            continue;  // a side tile off the map has no route back
        }
        // The strict comparison lets the earlier offset win a tie: with routes of 2, 1 and 1
        // points, the second neighbour is kept.
        if (!route.empty() && route.size() < shortest) {
            shortest = route.size();
            kept = candidate;
        }
    }
    const eng::Vector3 place = mapServices_->TileToWorld(kept);
    actor_->transform()->set_position(eng::Vector3{place.x, place.y, own.z});
    post = eng::Vector3{home.x, home.y, own.z};
}

void FieldMoveBehaviour::Dispose() {
    // The reference is asked instead of actor_, which would still hold an address after the
    // actor's end. Once the pointers are cleared, methods that use the actor must not be called.
    if (FieldActor* live = liveActor_.get())
        live->ReleaseBehaviour();
    actor_ = nullptr;
    liveActor_ = nullptr;
    mapServices_ = nullptr;
    objectServices_ = nullptr;
    blocker = nullptr;
}

void FieldMoveBehaviour::StepTo(FieldActor& actor, const eng::Vector3& target, std::int32_t level,
                                bool stepping, float duration) {
    actor.SetIdleStepping(stepping);
    eng::Vector3 to = target;
    actor.MoveTo(to, level, FieldActor::GetDefaultMotionName(), false, std::nullopt, duration);
}

void FieldMoveBehaviour::WalkPath(FieldActor& actor, const std::vector<eng::Vector3>& points,
                                  std::int32_t level, bool stepping) {
    actor.SetIdleStepping(stepping);
    // The actor gets a list of its own, so OnBumpedBy can remove points without touching the
    // caller's.
    actor.MoveAlongPath(std::make_shared<FieldActor::Path>(points), level, FieldActor::GetDefaultMotionName(),
                        false);
}

// Both ends get the floor index in z before the search. A RouteSearchException is not caught here;
// thrown during Update, it reaches the manager, which logs it and deactivates the behaviour.
std::vector<eng::Vector3> FieldMoveBehaviour::RouteTo(const eng::Vector3& target) const {
    const eng::Vector3 position = actor_->transform()->position();
    eng::Vector3 from = mapServices_->WorldToTile(position);
    from.z = static_cast<float>(FloorOf(position.z));
    eng::Vector3 to = mapServices_->WorldToTile(target);
    to.z = static_cast<float>(FloorOf(target.z));
    return TileRouteBuilder::BuildRoute(*mapServices_, from, to, actor_->routeFlag);
}

bool FieldMoveBehaviour::DropPathWhileHeld() {
    if (!actor_->IsHeld())
        return false;
    if (actor_->HasQueuedPath())
        actor_->ClearPath(false);
    return true;
}

bool FieldMoveBehaviour::NextMoveDue() {
    // While one of these checks fails, elapsed stands still, so the interval counts only time in
    // which the actor was free to move.
    if (waitTimer > 0.0f || blockedTime > 0.0f || !HasNoPost())
        return false;
    if (DropPathWhileHeld())
        return false;
    if (actor_->IsMoving())
        return false;
    elapsed += eng::Time::deltaTime();
    if (nextInterval > elapsed) {
        if (steppingFlag) {
            const eng::Vector3 facing = actor_->GetFacing();
            StepInPlace(eng::Vector2{facing.x, facing.y});
        }
        return false;
    }
    elapsed = 0.0f;
    // An interval of 2 s gives a next wait of 1.6 to 2.4 s.
    nextInterval = interval * eng::Random::Range(0.8f, 1.2f);
    return true;
}

std::vector<std::size_t> FieldMoveBehaviour::Shuffled(std::size_t n) {
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // A Fisher-Yates shuffle from the back: for n = 4, slots 3, 2 and 1 each trade with a random
    // slot at or below them. Range must leave out its upper bound, or j could fall outside the
    // vector.
    for (std::size_t i = n; i > 1; --i) {
        const auto j = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(i)));
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

}  // namespace game
