#pragma once

namespace game {

// A wait for a key, placed on its display line; `position` as for a timed pause.
struct MessageKeyWait {
    int line = 0;
    int page = 0;
    int position = 0;
    int lineOffset = 0;
};

}  // namespace game
