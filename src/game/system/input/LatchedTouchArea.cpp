/*
 * Lets a latch lapse at the next HitTest when contact ends without an exit or up notice.
 */
#include "game/system/input/LatchedTouchArea.h"

namespace game {

bool LatchedTouchArea::HitTest() {
    if (latched_ && ContactCount() == 0)
        latched_ = false;
    return latched_;
}

}  // namespace game
