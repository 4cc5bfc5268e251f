/*
 * Moves the pointer first and the switch's own state second; Toggle needs that order because it
 * reads the old state through IsOn.
 */
#include "game/ui/managers/PointerSwitchToggle.h"

namespace game {

void PointerSwitchToggle::Set(bool on) {
    if (pointer) {
        if (on)
            pointer->HideNow();
        else
            pointer->Open(true);
    }
    SwitchToggle::Set(on);
}

void PointerSwitchToggle::Toggle(bool silent) {
    if (pointer) {
        if (IsOn())
            pointer->Open(silent);
        else
            pointer->Close(silent);
    }
    SwitchToggle::Toggle(false);
}

}  // namespace game
