#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

// A shadow effect on a UI graphic: its colour and how far it is drawn from the graphic. A data holder:
// nothing is drawn, and the game reads and sets the values.
class Shadow : public MonoBehaviour {
public:
    const Color& effectColor() const { return effectColor_; }
    void set_effectColor(const Color& value) { effectColor_ = value; }
    const Vector2& effectDistance() const { return effectDistance_; }
    void set_effectDistance(const Vector2& value) { effectDistance_ = value; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void set_useGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

    std::string TypeName() const override { return "Shadow"; }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace eng
