#pragma once

#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"
#include "game/core/Seam.h"

namespace game {

class MapLoadRequest;

// What the title's load panel calls that is not built yet: the field's map loader (the load of a request,
// with its extra first step, and its per-frame step) and the title menu's parts and start routine. The
// defaults do nothing; the start routine's default ends at once. Main thread only.
struct TitleLoadSeams : Seam<TitleLoadSeams> {
    std::function<void(std::shared_ptr<MapLoadRequest>)> startMapLoad = [](std::shared_ptr<MapLoadRequest>) {
    };
    std::function<void()> updateMapLoad = [] {};
    std::function<void(bool)> setTitlePartsVisible = [](bool) {};
    std::function<eng::Routine(int)> titleStartRoutine = [](int) -> eng::Routine { co_return; };
};

}  // namespace game
