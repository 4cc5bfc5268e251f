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
// materials of a height layer and the steering provider of the tilted view. Each member
// starts unset (nothing happens); the owner fills it when it starts. Main thread only.
struct FieldTriggerSeams : Seam<FieldTriggerSeams> {
    // The flat map view's layer materials applied to the object.
    std::function<void(eng::Component& object)> applyLayerMaterials;
    // The steering provider chooses the control handler of the tilted view (the area id is 1 without an
    // area). Unset: the handlers stay as they are.
    std::function<void(FieldMapController& controller, std::int32_t areaId)> chooseSteering;
};

}  // namespace game
