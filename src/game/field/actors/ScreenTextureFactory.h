#pragma once

#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace game {

// Makes the render textures of the screen layers: 8-bit RGBA colour with a 24-bit depth buffer, one sample,
// no mipmaps. The engine keeps every render texture in that one layout, so only the size, the filter and the
// name vary.
class ScreenTextureFactory {
public:
    ScreenTextureFactory() = delete;

    // The size is truncated toward zero; a size that truncates to 0 is the engine's ArgumentException.
    static eng::RenderTexture* Create(float width, float height, eng::FilterMode filter, std::string name);
};

}  // namespace game
