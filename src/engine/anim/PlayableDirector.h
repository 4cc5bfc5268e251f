#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace eng {

enum class PlayState { Paused = 0, Playing = 1 };

// Plays a timeline of a fixed duration: its time runs on in scaled time in the engine-systems phase while it
// plays and its object is active and it is enabled. Without wrapping, reaching the duration stops it (time
// back to 0) and raises `stopped`. With `playOnAwake` it plays from the start whenever it is enabled;
// disabling or deactivating it pauses it.
class PlayableDirector final : public MonoBehaviour {
public:
    PlayableDirector() = default;

    double duration = 0.0;
    double time = 0.0;
    bool playOnAwake = true;
    std::function<void(PlayableDirector*)> stopped;

    PlayState state() const { return state_; }
    PlayState GetPlayState() const { return state_; }
    void Play();
    void Pause();
    // Back to time 0, not playing; raises `stopped` when it was playing or paused on the way.
    void Stop();
    // Applies the current time (nothing is animated: the time is what the game reads).
    void Evaluate() {}

    // The first enable hands the director to the engine's runner.
    void OnEnable() override;
    void OnDisable() override;
    // Moves the time on by dt when it plays.
    void Advance(double dt);

    std::string TypeName() const override { return "PlayableDirector"; }

private:
    PlayState state_ = PlayState::Paused;
    bool registered_ = false;
    bool started_ = false;
};

}  // namespace eng
