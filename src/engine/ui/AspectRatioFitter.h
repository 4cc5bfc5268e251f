#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

// Keeps a UI rectangle at a width-to-height ratio. No layout is computed: the ratio is kept for the game to
// set and read.
class AspectRatioFitter final : public Behaviour {
public:
    AspectRatioFitter() = default;

    float aspectRatio = 1.0f;

    std::string TypeName() const override { return "AspectRatioFitter"; }
};

}  // namespace eng
