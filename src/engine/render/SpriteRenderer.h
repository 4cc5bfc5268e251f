#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace eng {

// Draws a sprite in the world (field actors, map objects). Drawing itself is not modelled.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* value) { sprite_ = value; }
    const Color& color() const { return color_; }
    void set_color(const Color& value) { color_ = value; }
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string TypeName() const override { return "SpriteRenderer"; }

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace eng
