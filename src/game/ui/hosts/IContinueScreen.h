#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// The continue screen as its hosts drive it: the prompt that shows the summary of the latest save slot and
// offers to continue from it or to go back to the title. The screen's component implements it.
class IContinueScreen {
public:
    virtual ~IContinueScreen() = default;
    // The screen's own set-up, run to its end once it is made.
    virtual eng::Routine OpeningRoutine() = 0;
    // After the set-up: clears its state, hides its view, releases and drops its pending action.
    virtual void FollowUp() = 0;
    // Activates itself, reads the latest slot's summary and enters its first state.
    virtual void Open() = 0;
    // Deactivates itself and releases its parts.
    virtual void Close() = 0;
    // One frame of the open screen, driven by its host.
    virtual void Tick() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetContinueAction(std::function<void()> action) = 0;
    virtual void SetTitleAction(std::function<void()> action) = 0;
};

}  // namespace game
