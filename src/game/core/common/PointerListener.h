#pragma once

#include "engine/math/Vector.h"

namespace game {

// A receiver of the pointer broadcaster's three events, each with the pointer's screen position.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(eng::Vector3 position) = 0;
    virtual void OnPointerDrag(eng::Vector3 position) = 0;
    virtual void OnPointerUp(eng::Vector3 position) = 0;
};

}  // namespace game
