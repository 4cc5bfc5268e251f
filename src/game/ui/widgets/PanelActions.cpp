/*
 * Checks the pointer once per frame; with none held at the start, `done` runs without any wait.
 */
#include "game/ui/widgets/PanelActions.h"

#include "game/system/input/PointerInput.h"

namespace game {

eng::Routine WaitForPointerRelease(std::function<void()> done) {
    while (PointerInput::HeldPrimaryPointer() != nullptr)
        co_yield nullptr;
    if (done)
        done();
}

}  // namespace game
