#pragma once

#include <functional>

#include "game/ui/managers/IMenuOverlayHandler.h"

namespace game {

// The field map's set-up leaves its action and itself here; the menu overlay controller takes both when it
// starts. Main thread only.
class MenuOverlayLink {
public:
    static std::function<void()>& fieldAction();
    // Not owned: the field map outlives the menus.
    static IMenuOverlayHandler*& fieldHandler();
};

}  // namespace game
