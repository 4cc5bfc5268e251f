#pragma once

namespace game {

// The read-out of the timer manager's main countdown: set up once made; its per-frame step shows the main
// countdown's remaining minutes and seconds. Main thread only.
class ICountdownView {
public:
    virtual ~ICountdownView() = default;

    virtual void Initialize() = 0;
    virtual void Tick() = 0;
};

}  // namespace game
