#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// Runs the callback (when there is one) at the end of the current frame.
eng::Routine DeferredCallRoutine(std::function<void()> callback);

}  // namespace game
