#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

// What a render texture is made from: its size, colour format number and depth buffer bits.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int graphicsFormat = 8;
    int depthBufferBits = 24;
};

// A texture the game renders into: a colour buffer and a depth buffer. Nothing draws geometry yet, so the
// buffers change only through clears and direct writes. A texture that is only cleared keeps one colour and
// one depth instead of buffers, so screen-sized layers cost nothing until a pixel is written or read back.
class RenderTexture final : public Texture {
public:
    // Colour starts transparent black, depth at the far plane (1).
    static RenderTexture* Create(int width, int height, std::string name = "RenderTexture");
    static RenderTexture* Create(const RenderTextureDescriptor& descriptor,
                                 std::string name = "RenderTexture");
    // The descriptor this texture would be made from.
    RenderTextureDescriptor descriptor() const { return {width_, height_, graphicsFormat, depthBits}; }

    // A texture of the pool for a short use; hand it back with ReleaseTemporary (which destroys it).
    static RenderTexture* GetTemporary(int width, int height, int bits = 0, int format = kDefaultFormat);
    static void ReleaseTemporary(RenderTexture* texture);

    // The engine's number of the 8-bit RGBA unsigned-normalised colour format.
    static constexpr int kDefaultFormat = 8;

    int width() const { return width_; }
    int height() const { return height_; }
    // Bits of the depth buffer (0, 16 or 24) and the colour format number; kept, not used.
    int depthBits = 24;
    int graphicsFormat = kDefaultFormat;
    // Frees the buffers (they come back cleared on the next use); the texture stays usable.
    void Release();

    // Row-major, row 0 at the bottom.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    float GetDepth(int x, int y) const;
    void SetDepth(int x, int y, float depth);
    // Fills every pixel (what a clear of the whole target does).
    void FillColor(const Color& color);
    void FillDepth(float depth);
    // The whole buffers, made on first use.
    std::vector<Color>& colorBuffer();
    std::vector<float>& depthBuffer();

    // The render target of GL calls, kept per engine; null means the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* texture);

    std::string TypeName() const override { return "RenderTexture"; }

private:
    RenderTexture() = default;
    std::size_t Index(int x, int y) const;
    std::size_t PixelCount() const;

    int width_ = 0;
    int height_ = 0;
    // Empty while every pixel holds the fill value.
    std::vector<Color> color_;
    std::vector<float> depth_;
    Color fillColor_ = Color::clear();
    float fillDepth_ = 1.0f;
};

}  // namespace eng
