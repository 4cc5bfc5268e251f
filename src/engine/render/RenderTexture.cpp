/*
 * Stores a render target's pixels lazily: while a buffer vector is empty, its fill value stands
 * for every pixel. Fills drop the buffer, single reads answer from the buffer or the fill value,
 * and the first write or whole-buffer access expands it to one entry per pixel. Both Create
 * overloads and GetTemporary share one path that checks the size and registers the object. The
 * active target is held as a service of the current engine.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {
struct ActiveRenderTarget {
    // A Ref reads as null once its texture is destroyed, and active() then answers null, which
    // means the screen.
    Ref<RenderTexture> texture;
};
}  // namespace

RenderTexture* RenderTexture::Create(int width, int height, std::string name) {
    // A positive size gives a buffer at least one entry, which lets an empty vector mean "not made
    // yet".
    if (width <= 0 || height <= 0)
        throw ArgumentException("A render texture needs a positive size, not " + std::to_string(width) + "x" +
                                std::to_string(height));
    auto* texture = new RenderTexture();
    Engine::Current().Register(texture);
    texture->set_name(std::move(name));
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

RenderTexture* RenderTexture::Create(const RenderTextureDescriptor& descriptor, std::string name) {
    RenderTexture* texture = Create(descriptor.width, descriptor.height, std::move(name));
    texture->graphicsFormat = descriptor.graphicsFormat;
    texture->depthBits = descriptor.depthBufferBits;
    return texture;
}

std::size_t RenderTexture::PixelCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

void RenderTexture::FillColor(const Color& color) {
    fillColor_ = color;
    color_.clear();
    // clear() alone keeps the capacity; this asks for the memory to be given back.
    color_.shrink_to_fit();
}

void RenderTexture::FillDepth(float depth) {
    fillDepth_ = depth;
    depth_.clear();
    depth_.shrink_to_fit();
}

// The returned vector is the texture's own: writes through it change the texture, and a later
// FillColor or Release empties it.
std::vector<Color>& RenderTexture::colorBuffer() {
    if (color_.empty())
        color_.assign(PixelCount(), fillColor_);
    return color_;
}

std::vector<float>& RenderTexture::depthBuffer() {
    if (depth_.empty())
        depth_.assign(PixelCount(), fillDepth_);
    return depth_;
}

std::size_t RenderTexture::Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw IndexOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                       ") is outside the render texture '" + name() + "'");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color RenderTexture::GetPixel(int x, int y) const {
    // Checked before the buffer is looked at, so a bad coordinate throws even while only the fill
    // value is held. In a texture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
    const std::size_t at = Index(x, y);
    return color_.empty() ? fillColor_ : color_[at];
}
void RenderTexture::SetPixel(int x, int y, const Color& color) {
    const std::size_t at = Index(x, y);
    colorBuffer()[at] = color;
}
float RenderTexture::GetDepth(int x, int y) const {
    const std::size_t at = Index(x, y);
    return depth_.empty() ? fillDepth_ : depth_[at];
}
void RenderTexture::SetDepth(int x, int y, float depth) {
    const std::size_t at = Index(x, y);
    depthBuffer()[at] = depth;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int bits, int format) {
    RenderTexture* texture = Create(width, height, "TempBuffer");
    texture->depthBits = bits;
    texture->graphicsFormat = format;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture != nullptr)
        Object::Destroy(texture);
}

void RenderTexture::Release() {
    FillColor(Color::clear());
    FillDepth(1.0f);
}

RenderTexture* RenderTexture::active() {
    return Engine::Current().Service<ActiveRenderTarget>().texture.get();
}

void RenderTexture::set_active(RenderTexture* texture) {
    Engine::Current().Service<ActiveRenderTarget>().texture = texture;
}

}  // namespace eng
