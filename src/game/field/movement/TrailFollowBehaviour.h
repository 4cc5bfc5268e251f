#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/StateMachine.h"
#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

// Movement kind 100: a party companion walking behind the player. Late in every frame it records the tile
// each step of the player started from, once the player is half way; it hands the recorded tiles to its
// actor now at normal pace, now at double pace, now after a pause of 0.05 s (states 0 idle, 1 pause,
// 2 follow, 3 follow fast), keeps its steps in time with the player's and swaps with whatever blocks it after
// 0.0875 s. The actor must be a party actor; a held companion drops its trail.
class TrailFollowBehaviour : public FieldMoveBehaviour {
public:
    static constexpr float kWaitTime = 0.0875f;

    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices);

    float GetBlockedWaitTime() const override { return kWaitTime; }
    bool IsMover() const override { return true; }
    // No pose to restore: only the initial facing.
    void Start() override { ApplyPendingFacing(); }
    void Update(FieldActor* player) override;
    void LateUpdate(FieldActor* player) override { RecordLeaderStep(player); }
    void OnBlocked(FieldActor& other, const eng::Vector3& position) override;
    void Dispose() override;

    void RecordLeaderStep(FieldActor* player);
    // Seconds of one step of the player at the speed level (diagonal steps take longer).
    float GetPlayerStepTime(std::optional<std::int32_t> speed) const;
    void ChooseFollowState();
    void ChooseNextState();
    std::int32_t CurrentState() const { return states.CurrentKey(); }

    bool pendingAppend = false;
    bool recording = false;
    eng::Vector3 recordedOrigin{};
    std::vector<eng::Vector3> trail;
    FieldActor* companion = nullptr;
    StateMachine<std::int32_t> states;
    float pauseTimer = 0.0f;

private:
    void HandOver(std::int32_t speed);
    void FollowUpdate();
};

}  // namespace game
