#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace eng {
class Component;
class Material;
}  // namespace eng

namespace game {

// The screen manager's side of the screen view fitter, which start-up fills (BootController): the screen
// material the manager draws the game screen with, and the screen view registry's registration of a view.
// Empty: the material stays the fitter's graphic's own, and no view is registered. One set per running
// engine.
struct ScreenViewSeams : Seam<ScreenViewSeams> {
    std::function<void(eng::Material*)> setScreenMaterial;
    std::function<void(eng::Component*)> registerView;
};

}  // namespace game
