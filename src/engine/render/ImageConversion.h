#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class Texture2D;

// PNG files to and from textures, through libpng.
class ImageConversion {
public:
    ImageConversion() = delete;

    // The largest picture LoadImage accepts unless told otherwise, per side.
    static constexpr int kDefaultMaxSide = 4096;

    // The texture as an 8-bit RGBA PNG file (top row first); a null texture is a NullReferenceException.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D* texture);
    // Reads a PNG file into the texture, which takes the picture's size. Anything that is not a whole PNG
    // file, or a picture wider or taller than the limits, answers false and leaves the texture as it was;
    // nothing larger than the limits is allocated.
    static bool LoadImage(Texture2D* texture, std::span<const std::uint8_t> bytes,
                          int maxWidth = kDefaultMaxSide, int maxHeight = kDefaultMaxSide);
};

}  // namespace eng
