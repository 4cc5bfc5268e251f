#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/core/StateMachine.h"
#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

class ISoundPlayback;

// Movement kind 101: an actor that now and then crosses the view near the player. It waits 30 s unseen
// (state 1), then appears 288 units to one side of the player at one of three heights and sweeps across in
// long legs (1.08 s each) while its sound is panned and faded with its distance (state 2), and vanishes once
// it is 288 units or more away again. Field state 1 switches it off (state 0), field state 0 restarts the
// wait. Without a sound a pass is silent.
class FlybyBehaviour : public FieldMoveBehaviour {
public:
    static constexpr float kWaitSeconds = 30.0f;
    static constexpr float kReach = 288.0f;

    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices);

    void Start() override {}  // a flyby keeps no pose and no initial facing
    void Update(FieldActor* player) override;
    void OnFieldState(std::int32_t state) override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;

    // The pan (−1 left to 1 right) and the volume (1 on the player, 0 from 288 units away) of the sound.
    static std::pair<float, float> SoundMix(const eng::Vector3& actor, const eng::Vector3& player);
    static void OnSoundEnd(ISoundPlayback& playback);
    std::int32_t CurrentState() const { return states.CurrentKey(); }

    std::optional<std::int32_t> soundId;
    StateMachine<std::int32_t> states;
    float waitCountdown = 0.0f;
    std::int32_t soundHandle = -1;

private:
    void StartPass();
    void UpdatePass();
    void UpdateSound();
    void StopPassSound();
    eng::Vector3 PlayerPosition() const;
};

}  // namespace game
