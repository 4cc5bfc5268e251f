#pragma once

#include "engine/platform/Screen.h"

namespace game {

// A stored screen width and the dimension it picks: the current screen width once the stored width differs
// from it, the current height while they agree.
struct ScreenDimension {
    float width = 0.0f;

    float Get() const {
        const auto current = static_cast<float>(eng::Screen::width());
        return width != current ? current : static_cast<float>(eng::Screen::height());
    }
};

}  // namespace game
