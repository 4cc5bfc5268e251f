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
    // How much of a filled picture shows, 0 (nothing) to 1 (all); a value outside is clamped.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float value) { fillAmount_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    std::string TypeName() const override { return "Image"; }

private:
    Ref<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace eng
