#include "engine/render/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {
struct ActiveRenderTarget {
    Ref<RenderTexture> texture;
};
}  // namespace

RenderTexture* RenderTexture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0)
        throw ArgumentException("A render texture needs a positive size, not " + std::to_string(width) + "x" +
                                std::to_string(height));
    auto* texture = new RenderTexture();
    Engine::Current().Register(texture);
    texture->set_name(std::move(name));
    texture->width_ = width;
    texture->height_ = height;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    texture->color_.assign(count, Color::clear());
    texture->depth_.assign(count, 1.0f);
    return texture;
}

std::size_t RenderTexture::Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw IndexOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                       ") is outside the render texture '" + name() + "'");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color RenderTexture::GetPixel(int x, int y) const {
    return color_[Index(x, y)];
}
void RenderTexture::SetPixel(int x, int y, const Color& color) {
    color_[Index(x, y)] = color;
}
float RenderTexture::GetDepth(int x, int y) const {
    return depth_[Index(x, y)];
}
void RenderTexture::SetDepth(int x, int y, float depth) {
    depth_[Index(x, y)] = depth;
}

RenderTexture* RenderTexture::active() {
    return Engine::Current().Service<ActiveRenderTarget>().texture.get();
}

void RenderTexture::set_active(RenderTexture* texture) {
    Engine::Current().Service<ActiveRenderTarget>().texture = texture;
}

}  // namespace eng
