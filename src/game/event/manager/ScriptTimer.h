#pragma once

#include <functional>
#include <optional>

#include "engine/core/Time.h"

namespace game {

// A one-shot timer of the event manager on the frame clock: it fires once its delay has passed since it was
// made. It runs from the moment the manager holds it until it fires.
struct ScriptTimer {
    double StartTime = 0.0;
    double Delay = 0.0;
    std::function<void()> Callback;
    bool Running = false;

    // Calls the callback and answers true once the delay has passed at `now`; false before. A timer that
    // fired stops running.
    bool Tick(double now) {
        if (Delay > now - StartTime)
            return false;
        Running = false;
        if (Callback)
            Callback();
        return true;
    }

    // The engine time since the start while the timer runs; no value otherwise (not 0, which a timer made
    // this frame answers).
    std::optional<float> GetElapsed() const {
        if (!Running)
            return std::nullopt;
        return static_cast<float>(eng::Time::time() - StartTime);
    }
};

}  // namespace game
