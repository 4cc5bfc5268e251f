#pragma once

#include <string>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// An axis-aligned box collider of `size`, centred on the transform's position plus `offset`.
class BoxCollider2D : public Collider2D {
public:
    ColliderVector2 size{*this, Vector2{1.0f, 1.0f}};

    void GetWorldBounds(Vector2& min, Vector2& max) const override;
    std::string TypeName() const override { return "BoxCollider2D"; }
};

}  // namespace eng
