/*
 * Forwards pointer input to the part's own events, but only while the component is active and
 * enabled.
 */
#include "game/menu/items/PointerEvents.h"

namespace game::items {

void PointerEvents::RaisePressed() const {
    if (isActiveAndEnabled())
        pressed.Invoke();
}

void PointerEvents::RaiseReleased() const {
    if (isActiveAndEnabled())
        released.Invoke();
}

void PointerEvents::RaiseClicked() const {
    if (isActiveAndEnabled())
        clicked.Invoke();
}

}  // namespace game::items
