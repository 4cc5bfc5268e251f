#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "game/core/Seam.h"

namespace game {

// The start-up call whose owner is not built yet: the fonts' load routine. Each hook starts empty and an
// empty hook is skipped, or answers "done" where start-up waits on it, so the chain runs on the managers that
// exist. Every caller is in app, which may include any owner: when an owner arrives, the chain calls it
// directly and its hook goes. Tests fill the hooks to see the chain call them. Main thread only.
struct BootSeams : Seam<BootSeams> {
    std::function<eng::Routine()> fontsRoutine;
};

}  // namespace game
