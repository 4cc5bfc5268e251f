#pragma once

#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/StaticReset.h"

namespace game {

// Waits, a frame at a time, while the first pointer is down (a finger or button held), then calls `done`
// when it is set. For a panel that acts only once the press that opened it has been let go.
eng::Routine WaitForPointerRelease(std::function<void()> done);

// One action at a time for the panels of a class: an action starts only while none of that class runs, and
// the completion handler it hands on ends it. Main thread only.
template <class Panel>
class PanelActionGate {
public:
    PanelActionGate() = delete;

    static bool IsRunning() { return Running(); }
    // Marks an action of the class as running; false (nothing marked) while one already runs.
    static bool TryBegin() {
        if (Running())
            return false;
        Running() = true;
        return true;
    }
    // The handler that ends the running action: clears the flag, then calls the callback with the argument
    // when a callback is set.
    template <class Arg>
    static std::function<void()> Completion(std::function<void(Arg)> callback, Arg argument) {
        return [callback = std::move(callback), argument = std::move(argument)] {
            Running() = false;
            if (callback)
                callback(argument);
        };
    }

private:
    static bool& Running() {
        static bool running = false;
        ENG_REGISTER_STATIC_RESET([] { running = false; });
        return running;
    }
};

}  // namespace game
