#pragma once

namespace game {

// The short flourishes an action task starts beside its own steps. Each runs on its own over waits of the
// engine's real-time clock (virtual in headless runs); nothing waits for it and nothing cancels it. A
// routine that throws is logged by the engine and does not reach the task. Main thread only.

// The white screen flash: after 100 ms the screen fader covers the screen in opaque white at once, after
// another 100 ms it uncovers it at once, from the colour it has. Nothing without a screen fader.
class ScreenFlashRoutine {
public:
    static constexpr int kWaitMilliseconds = 100;
    static void Start();
};

// The popup pulse: the shake controller opens pattern 1 with no end of its own and closes it after 200 ms;
// a pulse on an open popup opens it again. Nothing without a shake controller.
class PopupPulseRoutine {
public:
    static constexpr int kPattern = 1;
    static constexpr int kOpenMilliseconds = 200;
    static void Start();
};

}  // namespace game
