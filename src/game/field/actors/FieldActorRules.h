#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace game {

// The field actors' answers of the service hub's current rule provider, which does not give them yet: the
// body height of an actor's body transform, a character's scale and the overlay layers' first scale value.
// The defaults: 0, 1 and 1. Main thread only.
struct FieldActorRules : Seam<FieldActorRules> {
    std::function<float()> bodyHeight = [] { return 0.0f; };
    std::function<float()> characterScale = [] { return 1.0f; };
    std::function<float()> overlayScale = [] { return 1.0f; };
};

}  // namespace game
