#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// The minimal 3-D collider: a box of `size` around the transform's position plus `center`, scaled by the
// lossy scale; rotation is not modelled (the box stays axis-aligned).
class BoxCollider : public Behaviour {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};

    // The world-space box (min and max corners).
    void GetWorldBounds(Vector3& min, Vector3& max) const;
    std::string TypeName() const override { return "BoxCollider"; }
};

}  // namespace eng
