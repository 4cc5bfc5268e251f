/*
 * Turns pointer calls into events through one flag: Press sets it, Update polls it, Release or
 * disabling clears it.
 */
#include "game/ui/widgets/PressHoldEvents.h"

namespace game {

void PressHoldEvents::Press() {
    if (!isActiveAndEnabled())
        return;
    down_ = true;
    pressed.Invoke();
}

void PressHoldEvents::Release() {
    if (!down_)
        return;
    down_ = false;
    released.Invoke();
}

void PressHoldEvents::Update() {
    if (down_)
        held.Invoke();
}

}  // namespace game
