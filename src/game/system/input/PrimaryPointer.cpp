#include "game/system/input/PrimaryPointer.h"

#include "engine/input/Input.h"

namespace game {

PrimaryPointer PrimaryPointer::Read() {
    PrimaryPointer pointer;
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        pointer.position = touch.position;
        pointer.down = touch.phase == eng::TouchPhase::Began;
        pointer.cancelled = touch.phase == eng::TouchPhase::Canceled;
        pointer.up = touch.phase == eng::TouchPhase::Ended || pointer.cancelled;
        pointer.held = !pointer.down && !pointer.up;
    } else {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        pointer.position = {mouse.x, mouse.y};
        pointer.down = eng::Input::GetMouseButtonDown(0);
        pointer.up = eng::Input::GetMouseButtonUp(0);
        pointer.held = !pointer.down && !pointer.up && eng::Input::GetMouseButton(0);
    }
    return pointer;
}

}  // namespace game
