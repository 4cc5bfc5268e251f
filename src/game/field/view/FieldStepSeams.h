#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// The step pipeline's call to the field rule the service hub has no hook for yet (the floor effect). It
// starts as the least its caller needs; the owner fills it when it starts. Main thread only.
struct FieldStepSeams : Seam<FieldStepSeams> {
    // The field rules' floor effect after a kind-0 step handler fired; unset, none.
    std::function<bool()> floorEffect;
};

}  // namespace game
