#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A UI picture showing a texture through a rectangle of it (in fractions of the texture; a negative height
// shows it upside down).
class RawImage final : public Graphic {
public:
    RawImage() = default;

    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Texture* texture() const { return texture_.get(); }
    void set_texture(Texture* value) { texture_ = value; }
    std::string TypeName() const override { return "RawImage"; }

private:
    Ref<Texture> texture_;
};

}  // namespace eng
