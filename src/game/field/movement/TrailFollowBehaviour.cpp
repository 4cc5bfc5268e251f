/*
 * Drives a companion along the tiles the player has left. LateUpdate fills the trail from the
 * player's steps, Update runs a small state machine, and entering a follow state empties the trail
 * into the actor's path. Init must run before the rest, since it binds the actor and fills the
 * state machine.
 */
#include "game/field/movement/TrailFollowBehaviour.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/movement/FieldObjectServices.h"

namespace game {

namespace {

constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kPause = 1;
constexpr std::int32_t kFollow = 2;
constexpr std::int32_t kFollowFast = 3;

}  // namespace

void TrailFollowBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                                FieldObjectServices* objectServices) {
    recordedOrigin = eng::Vector3{};
    trail.clear();
    FieldMoveBehaviour::Init(actor, mapServices, objectServices);
    steppingFlag = false;
    companion = actor->IsPartyActor() ? actor : nullptr;
    if (companion == nullptr)
        throw eng::NullReferenceException("The actor '" + actor->gameObject()->name() +
                                          "' follows the player's trail but is no party actor");
    companion->SetStepTimeSource(
        [this](std::optional<std::int32_t> speed) { return GetPlayerStepTime(speed); });
    states.AddState(kIdle, nullptr, [this] {
        if (!trail.empty())
            ChooseNextState();
    });
    states.AddState(
        kPause,
        [this] {
            // With frames of 0.02 s three updates bring this to -0.01 and the fourth leaves the
            // pause.
            pauseTimer = 0.05f;
            companion->SetWaiting(true);
        },
        [this] {
            if (pauseTimer > 0.0f)
                pauseTimer -= eng::Time::deltaTime();
            else
                ChooseFollowState();
        },
        [this] { companion->SetWaiting(false); });
    states.AddState(
        kFollow, [this] { HandOver(0); }, [this] { FollowUpdate(); });
    states.AddState(
        kFollowFast, [this] { HandOver(2); }, [this] { FollowUpdate(); });
    states.ChangeState(kIdle);
}

float TrailFollowBehaviour::GetPlayerStepTime(std::optional<std::int32_t> speed) const {
    const FieldActor* player = objectServices_ != nullptr ? objectServices_->GetPlayerObject() : nullptr;
    if (player == nullptr)
        return FieldTimingUtil::GetSecondsPerTile(speed, 1.0f);
    return FieldActor::GetStepTime(*player, speed);
}

void TrailFollowBehaviour::RecordLeaderStep(FieldActor* player) {
    if (player == nullptr || !actor_->isActiveAndEnabled() || actor_->IsHeld())
        return;
    // Takes the origin once, on the first frame the player is seen stepping; recording stays set
    // until the step ends so that later frames do not take it again.
    if (!recording) {
        if (player->IsStepping()) {
            recordedOrigin = player->GetStepFrom();
            pendingAppend = true;
            recording = true;
        }
    } else if (!player->IsStepping()) {
        recording = false;
    }
    // pendingAppend limits this to one tile per step, although progress can stay at half or more
    // for several frames.
    if (pendingAppend && recording && player->GetStepProgress() >= 0.5f) {
        trail.push_back(recordedOrigin);
        pendingAppend = false;
    }
}

void TrailFollowBehaviour::Update(FieldActor* player) {
    if (!actor_->isActiveAndEnabled())
        return;
    if (actor_->IsHeld()) {
        // The trail goes only together with a queued path; a held actor without one keeps its
        // trail. The states stand still meanwhile.
        if (actor_->HasQueuedPath()) {
            trail.clear();
            actor_->ClearPath(false);
        }
        return;
    }
    states.Update();
    if (player != nullptr && player->IsStepping() && companion->GetStepDuration() < player->GetStepDuration())
        companion->RetimeStep(*player);
}

void TrailFollowBehaviour::HandOver(std::int32_t speed) {
    // Adding to a path still in progress keeps its remaining tiles ahead of the new ones. With an
    // empty trail this branch only changes the speed.
    if (companion->HasQueuedPath()) {
        companion->SetSpeedLevel(speed);
        companion->GetPath()->insert(companion->GetPath()->end(), trail.begin(), trail.end());
    } else {
        WalkPath(*companion, trail, speed, false);
    }
    trail.clear();
}

void TrailFollowBehaviour::FollowUpdate() {
    if (companion->IsStepping())
        return;
    if (!companion->IsMoving() && trail.empty())
        states.ChangeState(kIdle);
    else
        ChooseNextState();
}

void TrailFollowBehaviour::ChooseNextState() {
    if (companion->HasQueuedPath()) {
        ChooseFollowState();
        return;
    }
    // Below 20 pauses, 20 to 49 follows fast and the rest follows at normal pace, so 35 gives
    // kFollowFast. Queued paths were dealt with above, so this choice never puts a pause before
    // tiles still waiting.
    const int r = eng::Random::Range(0, 100);
    states.ChangeState(r < 20 ? kPause : (r < 50 ? kFollowFast : kFollow));
}

void TrailFollowBehaviour::ChooseFollowState() {
    states.ChangeState(eng::Random::Range(0, 100) < 30 ? kFollowFast : kFollow);
}

void TrailFollowBehaviour::OnBlocked(FieldActor& other, const eng::Vector3& /*position*/) {
    // Time counts even while givesWay is off. Called once a frame at 0.02 s, the fifth call passes
    // the limit (0.10 over 0.0875); a step under way postpones the swap.
    blockedTime += eng::Time::deltaTime();
    if (!givesWay)
        return;
    if (kWaitTime < blockedTime && !companion->IsStepping()) {
        ResetBlockedTime();
        SwapWith(other);
    }
}

void TrailFollowBehaviour::Dispose() {
    // liveActor_ decides whether the actor can still be touched; companion is a plain pointer and
    // cannot tell.
    if (companion != nullptr)
        if (FieldActor* live = liveActor_.get())
            live->SetWaiting(false);
    companion = nullptr;
    states.ClearStates();
    trail.clear();
    FieldMoveBehaviour::Dispose();
}

}  // namespace game
