#pragma once

#include "engine/math/Vector.h"

namespace eng {

// An axis-aligned box by its centre and size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Bounds() = default;
    Bounds(const Vector3& newCenter, const Vector3& newSize) : center(newCenter), size(newSize) {}
    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};

}  // namespace eng
