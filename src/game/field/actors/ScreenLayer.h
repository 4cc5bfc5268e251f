#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"

namespace game {

// One screen layer: a render texture that certain cameras draw into, sized as the 1080-pixel reference
// height divided by a whole number (layer 0 has the real screen size).
struct ScreenLayer {
    float width = 0.0f;
    float height = 0.0f;
    std::int32_t divisor = 1;
    eng::Ref<eng::RenderTexture> texture;
    // The zoom most recently given to the layer; 1 when the layer is built.
    float scale = 1.0f;
};

// The horizontal window of the reference-width picture that is visible, in fractions of the reference width:
// `minimum` and `maximum` bound it and `offset` shifts it.
struct ViewRect {
    float offset = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
};

// The current view window, the one set aside while a sequence needs a centred view, and the world x that the
// view keeps in sight.
struct ViewState {
    ViewRect current;
    std::optional<ViewRect> saved;
    float focusX = 0.0f;
};

}  // namespace game
