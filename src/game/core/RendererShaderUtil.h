#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Swaps the shader of the material of a component's renderer. Shaders are found by name; an object without a
// renderer, or a renderer without a material, is left alone.
class RendererShaderUtil {
public:
    RendererShaderUtil() = delete;

    static void SetShaderByName(eng::Component* component, const std::string& shaderName);
    static void SetShader(eng::Component* component, const std::string& shader);
};

}  // namespace game
