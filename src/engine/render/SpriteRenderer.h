#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace eng {

// How a sprite renderer lays its sprite out: at the sprite's own size (simple), stretched to a size with its
// borders kept (sliced), or repeated over a size (tiled).
enum class SpriteDrawMode { kSimple, kSliced, kTiled };

// Draws a sprite in the world (field actors, map objects). Drawing itself is not modelled.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteDrawMode drawMode() const { return drawMode_; }
    // Leaving the simple mode starts from the size the sprite is drawn at now.
    void set_drawMode(SpriteDrawMode mode) {
        if (drawMode_ == SpriteDrawMode::kSimple && mode != SpriteDrawMode::kSimple)
            size_ = DrawnSize();
        drawMode_ = mode;
    }
    // The size the sprite is drawn at in units: in the simple mode the sprite's rectangle over its pixels
    // per unit (zero without a sprite), in the others the size set.
    Vector2 DrawnSize() const {
        if (drawMode_ != SpriteDrawMode::kSimple)
            return size_;
        const Sprite* shown = sprite_.get();
        if (shown == nullptr || shown->pixelsPerUnit() <= 0.0f)
            return Vector2(0.0f, 0.0f);
        return Vector2(shown->rect().width / shown->pixelsPerUnit(),
                       shown->rect().height / shown->pixelsPerUnit());
    }
    // The size used outside the simple mode.
    const Vector2& size() const { return size_; }
    void set_size(const Vector2& value) { size_ = value; }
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
    SpriteDrawMode drawMode_ = SpriteDrawMode::kSimple;
    Vector2 size_{0.0f, 0.0f};
};

}  // namespace eng
