#pragma once

namespace game {

// The panel an overlay manager of the UI scene owns: its own state machine fades it in, holds and fades it
// out (states 1, 2 and 3; 4 finished; 0 idle). Start requests state 1 when the panel is idle or finished;
// Stop empties its labels and returns it to state 0; Tick runs its machine and applies the requested state.
// Main thread only.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Initialize() = 0;
    virtual void Stop() = 0;
    virtual void Start() = 0;
    // Fading in, holding or fading out, or one of these requested.
    virtual bool IsBusy() const = 0;
    // Finished (state 4, or 4 requested).
    virtual bool IsDone() const = 0;
    virtual void Tick() = 0;
};

}  // namespace game
