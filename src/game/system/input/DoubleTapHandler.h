#pragma once

#include "engine/ui/UiEvent.h"
#include "game/system/input/TouchGestureHandler.h"

namespace game {

// Two presses on the area within `interval` seconds fire onDoubleTap; one press alone fires onSingleTap once
// the interval has run out without a second press; a second press outside the area fires neither.
class DoubleTapHandler final : public TouchGestureHandler {
public:
    float interval = 0.3f;
    eng::UiEvent<> onDoubleTap;
    eng::UiEvent<> onSingleTap;

    void Handle(TouchArea* area) override;
    void Reset();
    // Raise the gated event at once.
    void FireDoubleTap();
    void FireSingleTap();

    bool active() const { return active_; }
    float remaining() const { return remaining_; }

private:
    float remaining_ = 0.0f;
    bool active_ = false;
};

}  // namespace game
