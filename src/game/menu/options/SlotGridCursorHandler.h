#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace game {

class SlotGridScreen;

// The key handler of a slot grid screen's two-column grid, run when the screen's repeat timer fires: the
// first held of up, down, left, right, page up and page down moves the grid cursor (wrapping at the ends only
// on a fresh press, so a held key stops there) with sound 2. The directions move the selection at once; the
// page keys align the cursor to the start of a row and scroll the list there first. Nothing without slots or
// while the screen takes no input. Main thread only.
class SlotGridCursorHandler {
public:
    static constexpr std::int32_t kMoveSound = 2;

    SlotGridCursorHandler(SlotGridScreen* screen, std::int32_t count);

    void Run();
    // The page keys' step from the index they reached: at most the start of the final row, else the start of
    // the row of `index`; the cursor goes there and the list scrolls to it, then the selection follows.
    void ScrollToPage(std::int32_t index);

private:
    eng::Ref<SlotGridScreen> screen_;
    std::int32_t count_ = 0;
};

}  // namespace game
