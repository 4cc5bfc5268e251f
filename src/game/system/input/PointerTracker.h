#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// One tracked pointer: its place in the tracker's list, its id (-1 while no finger or button is down) and
// where it is on the screen.
struct PointerRecord {
    std::int32_t index = 0;
    std::int32_t pointerId = -1;
    eng::Vector2 position{};
};

// The pointers down this frame, one record each. The headless engine has no touch screen, so its one pointer
// is the mouse: while the left button is held it is record 0, with id 0, at the mouse position. Main thread
// only.
class PointerTracker {
public:
    // The running engine's tracker.
    static PointerTracker& Instance();

    // The records of this frame's pointers, in order.
    std::vector<PointerRecord> Records() const;
    // The record at the index when there is one (true); otherwise a fresh record for the index, whose id is
    // -1 (false).
    bool TryGetAt(std::int32_t index, PointerRecord& record) const;
};

}  // namespace game
