#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "game/core/Seam.h"

namespace game {

// What the title's load panel calls of the title menu above it: its parts' visibility and its start routine
// (TitleMenu installs both while it stands and puts the defaults back when it goes). The default does
// nothing; the start routine's default ends at once. Main thread only.
struct TitleLoadSeams : Seam<TitleLoadSeams> {
    std::function<void(bool)> setTitlePartsVisible = [](bool) {};
    std::function<eng::Routine(int)> titleStartRoutine = [](int) -> eng::Routine { co_return; };
};

}  // namespace game
