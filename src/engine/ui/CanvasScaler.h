#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// How a canvas is scaled to the screen. No layout is computed: the reference resolution is kept for the game
// to read.
class CanvasScaler final : public Behaviour {
public:
    CanvasScaler() = default;

    Vector2 referenceResolution{800.0f, 600.0f};

    std::string TypeName() const override { return "CanvasScaler"; }
};

}  // namespace eng
