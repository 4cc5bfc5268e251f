#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"

namespace eng {
class Component;
}

namespace game {
class ParameterSet;
}

namespace game::items {

// The routine a menu screen runs to leave the menu for another scene set: with the fade flag, music
// channel 0 stops over 2 s and the screen covers over 2 s; the scene registry is asked for the owner's
// scene set (with a parameter set holding 1 under the owner's start-mode key when the owner asks for one);
// once the registry is idle and the fader at its target the load completes, and the owner's completion
// runs one frame later. It ends at its next step once the owner is destroyed or the fader is missing.
// Main thread only.
class SceneChangeRoutine {
public:
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr int kMusicChannel = 0;

    // What the routine reads of the screen that started it.
    struct Owner {
        // Asks the scene registry for the target scene set with the parameters (none: null).
        std::function<void(std::shared_ptr<ParameterSet>)> changeScene;
        std::string startModeKey;
        // Read when the change is asked for.
        std::function<bool()> passParameter;
        // Read when it runs, one frame after the load completed.
        std::function<void()> completion;
    };

    // The owner component's life bounds the routine.
    static eng::Routine Run(eng::Component* owner, bool fade, Owner steps);
};

}  // namespace game::items
