/*
 * Turns the area's pressing state into one onPress, an onHold for each later pressing call and one
 * onRelease; Accepted() gates only the start.
 */
#include "game/system/input/AreaPressHandler.h"

#include "game/system/input/TouchArea.h"

namespace game {

void AreaPressHandler::Handle(TouchArea* area) {
    const bool pressing = RequiredArea(area).pressing();
    if (active_) {
        if (pressing) {
            onHold.Invoke();
        } else {
            onRelease.Invoke();
            active_ = false;
        }
    } else if (pressing && Accepted()) {
        onPress.Invoke();
        active_ = true;
    }
}

}  // namespace game
