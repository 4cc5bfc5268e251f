#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace eng {

// A texture whose pixels live on the CPU (8-bit RGBA). New pixels are transparent black, and are only made
// when first read or written, so a texture nobody draws into (one of the data folder's) holds none;
// ReadPixels copies from the active render texture and Apply marks the CPU pixels uploaded.
class Texture2D final : public Texture {
public:
    static Texture2D* Create(int width, int height, std::string name = "Texture2D");

    int width() const { return width_; }
    int height() const { return height_; }

    // Row-major, row 0 at the bottom.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color>& GetPixels() const { return Pixels(); }

    // Copies the rectangle of the active render texture to (destX, destY) of this texture; the parts outside
    // the source or this texture are left out. A destination point outside this texture is an
    // ArgumentException; with the screen as the active target there is nothing to read
    // (InvalidOperationException).
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply() { ++applyCount_; }
    // A new size with every pixel transparent black; a size that is not positive is an ArgumentException.
    void Reinitialize(int width, int height);
    int GetApplyCount() const { return applyCount_; }

    std::string TypeName() const override { return "Texture2D"; }

private:
    Texture2D() = default;
    std::size_t Index(int x, int y) const;
    // The pixels, made transparent black on first use.
    std::vector<Color>& Pixels() const;

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Color> pixels_;
    int applyCount_ = 0;
};

}  // namespace eng
