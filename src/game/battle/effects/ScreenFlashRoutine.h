#pragma once

#include "engine/core/Coroutine.h"

namespace game {

// The short white flash of a strike: the UI fader covers the screen in white over 100 ms, then reveals it
// over another 100 ms. Fire and forget: it runs on the fader (waits of the virtual clock) and shows nothing
// without a fader. Main thread only.
class ScreenFlashRoutine {
public:
    static constexpr float kStepSeconds = 0.1f;

    // Starts one flash on the fader; nothing without one.
    static void Start();
    static eng::Routine Run();
};

}  // namespace game
