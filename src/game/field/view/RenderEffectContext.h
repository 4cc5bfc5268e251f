#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace game {

class FieldActor;

// The state of the field camera's render effects: the effect last played, on which actor, and how many were
// played since the last reset. A warp's end resets it.
struct RenderEffectContext {
    std::int32_t effect = 0;
    eng::Ref<FieldActor> target;
    std::int32_t playCount = 0;

    void Reset() {
        effect = 0;
        target = nullptr;
        playCount = 0;
    }
};

}  // namespace game
