/*
 * Converts textures to PNG bytes and back with libpng's simplified image API. Both directions pass
 * through a tightly packed RGBA buffer, four bytes per pixel, and flip the rows on the way.
 * Encoding throws when libpng fails, whereas loading answers false for bad data and throws only
 * for a null texture.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <cstring>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D* texture) {
    if (texture == nullptr)
        throw NullReferenceException("EncodeToPNG needs a texture");
    const int width = texture->width();
    const int height = texture->height();
    // Texture rows run bottom up, PNG rows top down.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In a texture 3 rows high, PNG row 0 takes texture row 2 and PNG row 2 takes texture
            // row 0.
            const Color32 c = texture->GetPixel(x, height - 1 - y);
            // The offset is computed in size_t so that large pictures do not overflow int.
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)) *
                                      4u];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }

    png_image image;
    // libpng expects the structure zeroed with its version set before any call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the needed size, which then sizes the real buffer
    // for the second call.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw InvalidOperationException(std::string("The texture cannot be written as PNG: ") +
                                        image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw InvalidOperationException(std::string("The texture cannot be written as PNG: ") +
                                        image.message);
    // The second call stores the number of bytes it wrote in size, so the vector is cut to exactly
    // the file.
    bytes.resize(size);
    return bytes;
}

bool ImageConversion::LoadImage(Texture2D* texture, std::span<const std::uint8_t> bytes, int maxWidth,
                                int maxHeight) {
    if (texture == nullptr)
        throw NullReferenceException("LoadImage needs a texture");
    // The length is tested first so that memcmp never reads past a short or empty span.
    if (bytes.size() < sizeof(kSignature) || std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) != 0)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    // The header alone gives the dimensions, so an oversized picture is turned down before the
    // pixel buffer is allocated. libpng already holds read state by now, hence the png_image_free
    // on this path.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxWidth) ||
        image.height > static_cast<png_uint_32>(maxHeight)) {
        png_image_free(&image);
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from it; a 2 x 3
    // picture needs 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The texture is first touched here, after decoding has succeeded, so that every false answer
    // leaves it unchanged.
    texture->Reinitialize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* in = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                            static_cast<std::size_t>(x)) *
                                           4u];
            texture->SetPixel(x, height - 1 - y, Color(Color32(in[0], in[1], in[2], in[3])));
        }
    return true;
}

}  // namespace eng
