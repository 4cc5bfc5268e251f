/*
 * Reads the render texture from each renderer's shared material and makes it the target of the
 * matching camera entry.
 */
#include "game/field/actors/CameraTextureBinder.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/CameraManager.h"

namespace game {

void CameraTextureBinder::Bind() {
    // Two renderers bind two cameras; six bind only the first four.
    const std::size_t count = std::min<std::size_t>(renderers.size(), kBoundCount);
    for (std::size_t i = 0; i < count; ++i) {
        eng::Material* material = renderers[i]->sharedMaterial();
        if (!eng::Alive(material))
            throw eng::NullReferenceException("CameraTextureBinder: renderer " + std::to_string(i) +
                                              " has no material");
        eng::Texture* texture = material->GetTexture("_MainTex");
        auto* target = dynamic_cast<eng::RenderTexture*>(texture);
        // A material without a main texture is not an error: the null target is passed on and
        // clears the camera's own.
        if (texture != nullptr && target == nullptr)
            throw eng::InvalidCastException("CameraTextureBinder: the texture of renderer " +
                                            std::to_string(i) + " is not a render texture");
        // Renderer 2 feeds entry 8. Bindings made before a later renderer throws stay in force.
        CameraManager::Instance()->GetCamera(kFirstEntry + static_cast<int>(i))->set_targetTexture(target);
    }
}

}  // namespace game
