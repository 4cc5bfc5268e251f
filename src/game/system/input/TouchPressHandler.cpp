/*
 * Turns the area's touched state into at most one press, hold or release event per call; the
 * filter is asked only before a press.
 */
#include "game/system/input/TouchPressHandler.h"

#include "game/system/input/TouchArea.h"

namespace game {

void TouchPressHandler::Handle(TouchArea* area) {
    const bool touched = RequiredArea(area).IsTouched();
    if (active_) {
        if (touched) {
            onHold.Invoke();
        } else {
            onRelease.Invoke();
            active_ = false;
        }
    } else if (touched && Accepted()) {
        onPress.Invoke();
        active_ = true;
    }
}

}  // namespace game
