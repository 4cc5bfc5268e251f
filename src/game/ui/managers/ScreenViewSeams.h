#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

// The screen manager's side of the screen view fitter, which start-up fills (BootController): the screen
// material the manager draws the game screen with. Empty: the screen manager keeps its own material. One set
// per running engine.
struct ScreenViewSeams : Seam<ScreenViewSeams> {
    std::function<void(eng::Material*)> setScreenMaterial;
};

}  // namespace game
