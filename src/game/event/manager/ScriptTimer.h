#pragma once

#include <functional>

namespace game {

// A one-shot timer of the event manager on the frame clock: it fires once its delay has passed since it was
// made.
struct ScriptTimer {
    double StartTime = 0.0;
    double Delay = 0.0;
    std::function<void()> Callback;

    // Calls the callback and answers true once the delay has passed at `now`; false before.
    bool Tick(double now) {
        if (Delay > now - StartTime)
            return false;
        if (Callback)
            Callback();
        return true;
    }
};

}  // namespace game
