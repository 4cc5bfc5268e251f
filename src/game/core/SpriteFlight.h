#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// One sprite flying in a straight line at 100 units a second: it waits out its delay hidden, flies from the
// start to the end point, takes its arrival sprite and calls back on arrival, and hides 0.2 s later. Whoever
// launches it ticks it every frame with a speed factor. Main thread only.
class SpriteFlight {
public:
    static constexpr float kUnitsPerSecond = 100.0f;
    static constexpr float kArrivedShowTime = 0.2f;
    enum Phase { kWaiting = 0, kFlying = 1, kArrived = 2 };

    SpriteFlight(eng::SpriteRenderer* moved, eng::Sprite* startSprite, eng::Sprite* arrivalSprite,
                 std::function<void()> onArrival);

    // Prepares a flight from start to end after the delay (seconds); Play sets it running.
    void Start(const eng::Vector3& start, const eng::Vector3& end, float delay);
    void Play() { running_ = true; }
    bool IsPlaying() const { return running_; }
    void Stop() { running_ = false; }
    // Advances by the frame time times the speed factor; nothing while not running.
    void Tick(float speedFactor);
    void SetVisible(bool visible);
    void PlaceAt(const eng::Vector3& point);
    // With `destroy` the moved object's game object goes at once; the object, sprites and callback are
    // dropped.
    void Release(bool destroy);

    Phase GetPhase() const { return phase_; }
    const eng::Vector3& GetCurrentPoint() const { return current_; }
    float GetDuration() const { return duration_; }

private:
    eng::Ref<eng::SpriteRenderer> moved_;
    eng::Ref<eng::Sprite> startSprite_;
    eng::Ref<eng::Sprite> arrivalSprite_;
    eng::Vector3 start_;
    eng::Vector3 end_;
    eng::Vector3 current_;
    float delay_ = 0.0f;
    bool running_ = false;
    Phase phase_ = kWaiting;
    float elapsed_ = 0.0f;
    std::function<void()> onArrival_;
    float duration_ = 1.0f;
};

}  // namespace game
