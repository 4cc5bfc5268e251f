/*
 * Tells single from double taps with a two-state machine: idle until a press on the area, then
 * counting down until a second press or the time limit settles it.
 */
#include "game/system/input/DoubleTapHandler.h"

#include "engine/core/Time.h"
#include "game/system/input/TouchArea.h"

namespace game {

void DoubleTapHandler::Handle(TouchArea* given) {
    const TouchArea& area = RequiredArea(given);
    if (!active_) {
        if (area.IsPressed()) {
            remaining_ = interval;
            active_ = true;
        }
        return;
    }
    if (area.IsPressed()) {
        FireDoubleTap();
        Reset();
    } else if (!area.RequiredPointer().pressed()) {
        // With interval 0.3 and frames of 0.16 s, 0.14 is left after one frame and -0.02 after the
        // next, which fires the single tap.
        remaining_ -= eng::Time::deltaTime();
        if (remaining_ >= 0.0f)
            return;
        FireSingleTap();
        Reset();
    } else {
        Reset();
    }
}

void DoubleTapHandler::Reset() {
    active_ = false;
    remaining_ = 0.0f;
}

void DoubleTapHandler::FireDoubleTap() {
    if (Accepted())
        onDoubleTap.Invoke();
}

void DoubleTapHandler::FireSingleTap() {
    if (Accepted())
        onSingleTap.Invoke();
}

}  // namespace game
