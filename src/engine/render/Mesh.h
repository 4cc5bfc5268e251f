#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

// Geometry for a renderer. Vertices are not modelled: a mesh is its name and the box it occupies, which is
// what culling reads.
class Mesh final : public Object {
public:
    static Mesh* Create(std::string name);

    const Vector3& boundsCenter() const { return boundsCenter_; }
    const Vector3& boundsSize() const { return boundsSize_; }
    void SetBounds(const Vector3& center, const Vector3& size) {
        boundsCenter_ = center;
        boundsSize_ = size;
    }
    std::string TypeName() const override { return "Mesh"; }

private:
    Mesh() = default;

    Vector3 boundsCenter_;
    Vector3 boundsSize_;
};

}  // namespace eng
