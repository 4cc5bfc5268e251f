/*
 * Carries pictures as Base64 PNG text and builds textures back from it. Reading runs its cheap
 * checks first (Base64, length, signature, stated size) and creates a texture only when they pass.
 * Each refusal goes through Refuse, which logs a warning and gives null, so callers must be ready
 * for null.
 */
#include "game/system/storage/TextureUtil.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "game/system/storage/Base64.h"

namespace game {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, the header chunk's length and type, then its width and height.
constexpr std::size_t kHeaderEnd = 24;

// Shifts the first byte highest, as PNG stores its numbers: 00 00 01 2C gives 300. The caller
// makes sure that at + 3 is within bytes.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

eng::Texture2D* Refuse(const std::string& why) {
    eng::Debug::LogWarning("A picture stored as text cannot be read (" + why + "); it shows as blank");
    return nullptr;
}

}  // namespace

std::string TextureUtil::ToBase64Png(const eng::Texture2D* texture) {
    return Base64::Encode(eng::ImageConversion::EncodeToPNG(texture));
}

eng::Texture2D* TextureUtil::FromBase64Png(const std::string& text, int maxWidth, int maxHeight) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Base64::Decode(text);
    } catch (const eng::FormatException& error) {
        return Refuse(fmt::format("not Base64: {}", error.what()));
    }
    // Guards the fixed offsets below, the last of which reads byte 23.
    if (bytes.size() < kHeaderEnd)
        return Refuse(fmt::format("{} bytes, too short for a PNG file", bytes.size()));
    if (std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Refuse("not a PNG file");
    const std::uint32_t width = BigEndian(bytes, 16);
    const std::uint32_t height = BigEndian(bytes, 20);
    // Compared while still unsigned, so a width of 0x80000000 is refused here instead of turning
    // negative in the cast to int below.
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(maxWidth) ||
        height > static_cast<std::uint32_t>(maxHeight))
        return Refuse(fmt::format("a picture of {} x {}, above {} x {}", width, height, maxWidth, maxHeight));
    eng::Texture2D* texture =
        eng::Texture2D::Create(static_cast<int>(width), static_cast<int>(height), "StoredPicture");
    texture->filterMode = eng::FilterMode::Point;
    if (!eng::ImageConversion::LoadImage(texture, bytes, maxWidth, maxHeight)) {
        // The texture has not been handed to anyone yet, so it is destroyed here or it would leak.
        eng::Object::DestroyImmediate(texture);
        return Refuse("a damaged PNG file");
    }
    return texture;
}

}  // namespace game
