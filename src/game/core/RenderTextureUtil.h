#pragma once

namespace eng {
class RenderTexture;
}

namespace game {

class RenderTextureUtil {
public:
    RenderTextureUtil() = delete;

    // Clears the texture's colour and depth to transparent black, leaving the active render target as it
    // was.
    static void Clear(eng::RenderTexture* texture);
};

}  // namespace game
