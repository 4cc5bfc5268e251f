#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace game {

// The screen-capture transition into a battle of scene set B: it holds the captured picture on a host
// object, plays for a fixed time in game time and has a switch point halfway, where the battle takes over
// the screen (OnSwitch calls the completion with the host object). A second Start replaces the first. One
// per engine; main thread only.
class BattleTransitionManager {
public:
    static constexpr float kSeconds = 1.0f;
    static constexpr float kSwitchSeconds = 0.5f;
    using Completion = std::function<void(eng::GameObject*)>;

    static BattleTransitionManager& Instance();

    // A new host object for the next transition (the previous one goes).
    void PrepareHost();
    void Start(eng::Texture* picture, std::int32_t kind, std::int32_t variant, bool flag,
               Completion completion);
    void Play();
    // Advances the playing transition by the frame's game time; the controller waiting on it calls it once a
    // frame.
    void Tick(float seconds);
    bool IsAtSwitchPoint() const { return playing_ && elapsed_ >= kSwitchSeconds; }
    void OnSwitch();
    bool IsFinished() const { return !playing_ || elapsed_ >= kSeconds; }
    bool IsPlaying() const { return playing_; }
    std::int32_t Kind() const { return kind_; }
    bool Flag() const { return flag_; }
    eng::Texture* Picture() const { return picture_.get(); }
    eng::GameObject* Host() const { return host_.get(); }

private:
    eng::Ref<eng::GameObject> host_;
    eng::Ref<eng::Texture> picture_;
    Completion completion_;
    std::int32_t kind_ = 0;
    bool flag_ = false;
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
