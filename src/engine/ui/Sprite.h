#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

// A region of a texture to draw. Pixels are not modelled yet: a sprite is its name, rectangle, pivot and the
// texture it is cut from, when it was given one.
class Sprite final : public Object {
public:
    Sprite() = default;
    static Sprite* Create(std::string name, Rect rect = Rect(0, 0, 1, 1), Vector2 pivot = Vector2(0.5f, 0.5f),
                          float pixelsPerUnit = 100.0f);

    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The texture the sprite is cut from; null when none was given.
    Texture* texture() const { return texture_.get(); }
    void set_texture(Texture* value) { texture_ = value; }
    // The texture coordinates of the sprite's corners (bottom-left, bottom-right, top-left, top-right): its
    // rectangle over the size of its 2-D texture, the whole texture (0 to 1) without one. A list set
    // explicitly (a packed atlas's) replaces them.
    std::vector<Vector2> uv() const;
    void set_uv(std::vector<Vector2> value) { uv_ = std::move(value); }
    // Cut from a packed atlas: its texture coordinates were given explicitly.
    bool packed() const { return !uv_.empty(); }
    std::string TypeName() const override { return "Sprite"; }

private:
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Ref<Texture> texture_;
    std::vector<Vector2> uv_;
};

}  // namespace eng
