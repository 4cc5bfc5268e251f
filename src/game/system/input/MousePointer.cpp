/*
 * Presents the left mouse button as a single touch contact, read afresh from the engine's input on
 * each call.
 */
#include "game/system/input/MousePointer.h"

#include "engine/input/Input.h"

namespace game {

std::int32_t MousePointer::ContactCount() const {
    return eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButton(0) ? 1 : 0;
}

std::int32_t MousePointer::ReadPhase() const {
    if (eng::Input::GetMouseButtonDown(0))
        return kBegan;
    if (eng::Input::GetMouseButton(0))
        return kMoved;
    // On this frame ContactCount already gives 0, so the end of a press shows in the phase, not in
    // the count.
    if (eng::Input::GetMouseButtonUp(0))
        return kEnded;
    return kNone;
}

eng::Vector2 MousePointer::ReadPosition() const {
    const eng::Vector3 mouse = eng::Input::mousePosition();
    return {mouse.x, mouse.y};
}

}  // namespace game
