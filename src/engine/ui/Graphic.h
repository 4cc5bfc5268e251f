#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace eng {

// Base of the drawable UI elements: a colour and whether it takes pointer hits.
class Graphic : public MonoBehaviour {
public:
    const Color& color() const { return color_; }
    virtual void set_color(const Color& value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace eng
