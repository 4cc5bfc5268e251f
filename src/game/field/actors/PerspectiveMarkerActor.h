#pragma once

#include <string>

#include "game/field/actors/FieldActor.h"

namespace game {

// The perspective camera's marker: a plain field actor that carries the look of the tilted view's area
// object (its graphic), kept hidden under the camera's object until the view shows it.
class PerspectiveMarkerActor final : public FieldActor {
public:
    std::string TypeName() const override { return "PerspectiveMarkerActor"; }
};

}  // namespace game
