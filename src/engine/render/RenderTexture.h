#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

// A texture the game renders into: a colour buffer and a depth buffer. Nothing draws geometry yet, so the
// buffers change only through clears and direct writes.
class RenderTexture final : public Texture {
public:
    // Colour starts transparent black, depth at the far plane (1).
    static RenderTexture* Create(int width, int height, std::string name = "RenderTexture");

    int width() const { return width_; }
    int height() const { return height_; }

    // Row-major, row 0 at the bottom.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    float GetDepth(int x, int y) const;
    void SetDepth(int x, int y, float depth);
    std::vector<Color>& colorBuffer() { return color_; }
    std::vector<float>& depthBuffer() { return depth_; }

    // The render target of GL calls, kept per engine; null means the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* texture);

    std::string TypeName() const override { return "RenderTexture"; }

private:
    RenderTexture() = default;
    std::size_t Index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> color_;
    std::vector<float> depth_;
};

}  // namespace eng
