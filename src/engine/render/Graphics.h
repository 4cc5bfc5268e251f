#pragma once

namespace eng {

class RenderTexture;

// Whole-texture copies between render textures.
class Graphics {
public:
    Graphics() = delete;

    // Copies the source over the whole destination, each destination pixel taking the source pixel at its
    // lower-left corner (nearest sampling). A null texture is a NullReferenceException.
    static void Blit(RenderTexture* source, RenderTexture* dest);
};

}  // namespace eng
