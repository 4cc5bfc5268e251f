#pragma once

#include "engine/math/Color.h"

namespace eng {

// Immediate render commands on the active render target.
class GL {
public:
    GL() = delete;

    // Clears the active render texture's colour and/or depth; with the screen as target there is nothing to
    // clear, since the headless engine keeps no screen buffer.
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
};

}  // namespace eng
