#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// Routines that run an action later, started on a component with StartCoroutine (the first step runs at
// once). Main thread only.
class DeferredRoutines {
public:
    using Action = std::function<void()>;

    DeferredRoutines() = delete;

    // One frame later.
    static eng::Routine NextFrameActionRoutine(Action action);
    // After this frame's destroy pass.
    static eng::Routine EndOfFrameActionRoutine(Action action);
    // After the delay (seconds of scaled time).
    static eng::Routine DelayedActionRoutine(float delaySeconds, Action action);
    // Asks the asset loader for the group (its names as text assets, or as prefabs) and runs the action in
    // the first frame that finds every asset of it loaded (the frame it starts, for a loaded group). An asset
    // of the group whose load ended without it can never come: the routine then ends with one error naming
    // the group and the asset, without the action. No asset loader: the same, naming the group.
    static eng::Routine GroupLoadThenRoutine(std::string group, Action action, bool prefabs = false);
    // Starts the loads of the group's names (text assets, or prefabs); the asset loader must exist.
    static void RequestGroup(const std::string& group, bool prefabs);
    // Plays the decide sound (SystemSoundIds entry 0) when the sound manager runs.
    static void PlayDecideSound();
};

}  // namespace game
