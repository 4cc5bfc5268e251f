#pragma once

#include "engine/core/Coroutine.h"

namespace game::title {

// Lent to screens that open while their scene set still loads: waits frame by frame while the current scene
// set's controller is preloading, then registers what it loaded (RunPreload, once) and ends one frame later.
// Without a current controller there is nothing to wait for and it ends at once. The controller is asked
// again every frame, so a set that is replaced meanwhile is the one waited for.
eng::Routine PreloadWaitRoutine();

}  // namespace game::title
