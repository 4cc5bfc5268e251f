/*
 * Keeps a CPU image whose pixel vector is made on the first read or write; until then the empty
 * vector stands for transparent black. Single pixels go through a bounds-checked row-major index,
 * and ReadPixels copies a clipped rectangle out of the active render texture.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"

namespace eng {

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0)
        throw ArgumentException(fmt::format("A texture needs a positive size, not {}x{}", width, height));
    auto* texture = new Texture2D();
    Engine::Current().Register(texture);
    texture->set_name(std::move(name));
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

void Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw ArgumentException(fmt::format("A texture needs a positive size, not {}x{}", width, height));
    width_ = width;
    height_ = height;
    // Has to go with the size change: Pixels() fills the vector only when it is empty, so old
    // pixels would otherwise stay, laid out for the old width.
    pixels_.clear();
}

std::vector<Color>& Texture2D::Pixels() const {
    if (pixels_.empty())
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
    return pixels_;
}

std::size_t Texture2D::Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw IndexOutOfRangeException(
            fmt::format("Pixel ({}, {}) is outside the texture '{}'", x, y, name()));
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    return Pixels()[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    Pixels()[Index(x, y)] = color;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture* from = RenderTexture::active();
    if (from == nullptr)
        throw InvalidOperationException(
            "ReadPixels needs an active render texture; the screen keeps no pixels");
    int sx = static_cast<int>(source.x);
    int sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width);
    int h = static_cast<int>(source.height);
    if (destX < 0 || destY < 0 || destX >= width_ || destY >= height_)
        throw ArgumentException(fmt::format("ReadPixels to ({}, {}) is outside the texture '{}' ({}x{})",
                                            destX, destY, name(), width_, height_));
    // The part of the rectangle outside the source or the destination is not read.
    if (sx < 0) {
        // sx is negative here, so the destination moves right and the width shrinks: sx -2, w 5
        // and destX 1 become sx 0, w 3 and destX 3.
        destX -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        destY -= sy;
        h += sy;
        sy = 0;
    }
    // The source may start past its edge, and the shift above can push the destination past its
    // own. The width or height is then zero or negative, and the loops copy nothing.
    w = std::min({w, from->width() - sx, width_ - destX});
    h = std::min({h, from->height() - sy, height_ - destY});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Pixels()[Index(destX + x, destY + y)] = from->GetPixel(sx + x, sy + y);
}

}  // namespace eng
