#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// Loads the fonts again (forced, for the language now configured), then runs the callback when there is one.
// The font manager must exist.
eng::Routine FontReloadRoutine(std::function<void()> callback);

}  // namespace game
