#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

// The renderer of a UI graphic. Its colour multiplies the graphic's own colour on screen; the graphic's
// cross-fades animate this colour, never the graphic colour.
class CanvasRenderer final : public Component {
public:
    CanvasRenderer() = default;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float value) { color_.a = value; }

    std::string TypeName() const override { return "CanvasRenderer"; }

private:
    Color color_ = Color::white();
};

}  // namespace eng
