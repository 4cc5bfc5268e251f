#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

// The sizes a UI element asks of the layout groups around it (-1: no wish). No layout is computed: the sizes
// are kept for the game to set and read.
class LayoutElement final : public Behaviour {
public:
    LayoutElement() = default;

    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    bool ignoreLayout = false;

    std::string TypeName() const override { return "LayoutElement"; }
};

}  // namespace eng
