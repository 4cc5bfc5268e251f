#pragma once

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

// A region of a texture to draw. Pixels are not modelled yet: a sprite is its name, rectangle and pivot.
class Sprite final : public Object {
public:
    Sprite() = default;
    static Sprite* Create(std::string name, Rect rect = Rect(0, 0, 1, 1), Vector2 pivot = Vector2(0.5f, 0.5f),
                          float pixelsPerUnit = 100.0f);

    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    std::string TypeName() const override { return "Sprite"; }

private:
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace eng
