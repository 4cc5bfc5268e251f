#pragma once

namespace game {

// A timed pause of a message, placed on its display line. `position` counts the message's shown characters
// before it (markers, span delimiters and line breaks not counted).
struct MessageTimedWait {
    int line = 0;
    int page = 0;
    int position = 0;
    float duration = 0.0f;
    int lineOffset = 0;
};

}  // namespace game
