#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/Collider2D.h"

namespace eng {

// One hit of a 2-D ray cast: the collider, where along the ray (0 when the ray started inside it) and the
// point. A default hit has no collider.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{0.0f, 0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace eng
