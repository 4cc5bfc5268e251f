#pragma once

#include <memory>
#include <string>

#include "game/system/timers/TimeLimit.h"

namespace game {

class FieldMapController;

// Times the field's idle indicator: once the player has stood still for three seconds after walking, the
// map graphics show their idle indicator; as soon as the player walks again it is hidden and the countdown
// waits for the next stop. Nothing counts before the player's first walk. The countdown is a timer of the
// timer manager that runs only in the field's timer context (3). Made by the field scene once the map
// controller exists, advanced every walking frame, disposed with the field. Main thread only.
class FieldRenderEffects {
public:
    static constexpr const char* kTimerKey = "field_idle_indicator";
    static constexpr float kIdleSeconds = 3.0f;
    static constexpr std::int32_t kFieldTimerContext = 3;

    // The source hands out the player's actor. Starts the countdown, paused.
    explicit FieldRenderEffects(FieldMapController* actorSource);

    // Follows the player's walking: a stop starts the countdown afresh, a walk pauses it and hides the
    // indicator. Answers whether the player is moving. Without a source or timer (disposed) a
    // NullReferenceException.
    bool Update();
    // The countdown's end: shows the indicator and pauses the countdown; answers whether it showed.
    bool OnIdle();
    // Drops the source and stops the countdown at once.
    void Dispose();

    const std::shared_ptr<TimeLimit>& GetTimer() const { return timer_; }
    bool WasMoving() const { return wasMoving_; }

private:
    std::shared_ptr<TimeLimit> timer_;
    FieldMapController* actorSource_ = nullptr;
    bool wasMoving_ = false;
};

}  // namespace game
