#pragma once

#include "engine/core/Component.h"

namespace eng {

// The base of the components that draw something; switching one off hides what it draws.
class Renderer : public Behaviour {
protected:
    Renderer() = default;
};

}  // namespace eng
