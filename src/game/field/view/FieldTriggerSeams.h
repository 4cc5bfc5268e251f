#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace eng {
class Component;
}

namespace game {

class FieldMapController;

// The map controller's calls around a step to owners the field has not built yet: the flat map view's layer
// materials of a height layer. Each member starts unset (nothing happens); the owner fills it when it
// starts. Main thread only.
struct FieldTriggerSeams : Seam<FieldTriggerSeams> {
    // The flat map view's layer materials applied to the object.
    std::function<void(eng::Component& object)> applyLayerMaterials;
};

}  // namespace game
