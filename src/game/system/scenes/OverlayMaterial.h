#pragma once

#include "engine/math/Color.h"

namespace eng {
class Material;
}

namespace game {

// The shared screen-overlay material: one per engine, made on first use. Screens that cover the view behind
// them (the main set's hosted content) set its colour. Main thread only.
class OverlayMaterial {
public:
    OverlayMaterial() = delete;
    static constexpr const char* kColorProperty = "_Color";

    static eng::Material* Get();
    static void SetColor(const eng::Color& color);
    static eng::Color GetColor();
};

}  // namespace game
