#pragma once

#include <string>

namespace eng {
class Texture2D;
}

namespace game {

// Pictures as text, the form save slots keep their thumbnails in: a PNG file as standard Base64.
class TextureUtil {
public:
    TextureUtil() = delete;

    // The largest picture FromBase64Png reads: the save thumbnails' size.
    static constexpr int kMaxWidth = 320;
    static constexpr int kMaxHeight = 180;

    // The texture's PNG file as Base64; a null texture is a NullReferenceException.
    static std::string ToBase64Png(const eng::Texture2D* texture);
    // A point-filtered texture of the picture. The text comes from save files, which players can edit:
    // text that is not Base64, not a PNG file, damaged, or a picture larger than the bounds gives no
    // texture (null) and one warning naming the fault; nothing of the size a damaged header claims is made.
    static eng::Texture2D* FromBase64Png(const std::string& text, int maxWidth = kMaxWidth,
                                         int maxHeight = kMaxHeight);
};

}  // namespace game
