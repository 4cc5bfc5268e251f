#pragma once

#include "engine/core/Coroutine.h"

namespace eng {
class Animator;
}

namespace game::items {

// A menu animation played to its end: the trigger is set on the animator, one frame passes, then the
// routine waits while the animator's layer 0 plays the state (normalised time up to 1). A state that never
// ends is given up after `maxFrames` frames with a warning naming `owner` and the state; a missing or
// destroyed animator ends the wait. Main thread only.
class TriggerWait {
public:
    TriggerWait() = delete;

    static eng::Routine Run(eng::Animator* animator, const char* trigger, const char* state, int maxFrames,
                            const char* owner);
};

}  // namespace game::items
