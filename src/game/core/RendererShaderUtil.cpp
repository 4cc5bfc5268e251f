#include "game/core/RendererShaderUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void RendererShaderUtil::SetShaderByName(eng::Component* component, const std::string& shaderName) {
    // The engine knows its shaders by name: the look-up is the name itself.
    SetShader(component, shaderName);
}

void RendererShaderUtil::SetShader(eng::Component* component, const std::string& shader) {
    if (!eng::Alive(component))
        return;
    auto* renderer = component->gameObject()->GetComponent<eng::Renderer>();
    if (renderer == nullptr || !eng::Alive(renderer->sharedMaterial()))
        return;
    renderer->sharedMaterial()->set_shader(shader);
}

}  // namespace game
