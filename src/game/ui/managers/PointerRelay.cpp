/*
 * Turns the touch area's held state into events by comparing it with the last frame's: up then
 * down is pressed, down twice dragged, down then up released, and up twice raises nothing.
 */
#include "game/ui/managers/PointerRelay.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

void PointerRelay::LateUpdate() {
    if (!touchArea)
        return;
    const bool pressing = touchArea->pressing();
    if (pressing && !wasPressing_)
        pressed.Invoke();
    else if (pressing)
        dragged.Invoke();
    else if (wasPressing_)
        released.Invoke();
    wasPressing_ = pressing;
}

std::int32_t PointerRelay::GetPointerIndex() const {
    if (!touchArea)
        throw eng::NullReferenceException("Pointer relay '" + gameObject()->name() + "' has no touch area");
    return touchArea->contactIndex();
}

}  // namespace game
