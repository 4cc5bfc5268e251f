#pragma once

#include <cstdint>
#include <optional>

#include "game/data/rules/ShakeController.h"

namespace game {

// A shake asked for while its target is not up yet (the field scene): parked here and applied later.
struct ShakeRequest {
    ShakeController::Receiver receiver;
    std::int32_t patternKey = 0;
    float interval = 0.0f;
};

// The holder of the one parked shake request. Main thread only.
class ShakeRequests {
public:
    // Created on first use.
    static ShakeRequests& Instance();

    // Replaces the parked request (its receiver is released).
    void Set(ShakeController::Receiver receiver, std::int32_t patternKey, float interval);
    void Clear();
    // Installs the parked request's receiver on the shake controller and starts its shake; the request stays
    // parked. Nothing without one.
    void Apply();

    std::optional<ShakeRequest> pending;
};

}  // namespace game
