#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace game {

// Routes the render textures its renderers show to the cameras that draw them: the main texture of renderer
// i (0 to 3) becomes the target of camera entry 6 + i. Renderers from the fifth on are left alone.
class CameraTextureBinder : public eng::MonoBehaviour {
public:
    static constexpr int kFirstEntry = 6;
    static constexpr int kBoundCount = 4;

    // NullReferenceException for a missing renderer, material or camera; InvalidCastException for a main
    // texture that is not a render texture.
    void Bind();

    std::vector<eng::Ref<eng::Renderer>> renderers;

    std::string TypeName() const override { return "CameraTextureBinder"; }
};

}  // namespace game
