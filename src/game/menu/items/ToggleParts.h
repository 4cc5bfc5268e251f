#pragma once

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game::items {

// Two parts of a holder that restart together. Missing parts are skipped. Main thread only.
struct ToggleParts {
    // Both hidden, then both shown again.
    void Reset();
    void HideBoth();

    eng::Ref<eng::GameObject> first;
    eng::Ref<eng::GameObject> second;
};

}  // namespace game::items
