#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A UI picture showing a sprite.
class Image final : public Graphic {
public:
    Image() = default;
    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* value) { sprite_ = value; }
    // The picture's rectangle sized to its sprite's rectangle (in pixels); nothing without a sprite or on an
    // object that has no UI rectangle.
    void SetNativeSize();
    std::string TypeName() const override { return "Image"; }

private:
    Ref<Sprite> sprite_;
};

}  // namespace eng
