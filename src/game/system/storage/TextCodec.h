#pragma once

#include <string>
#include <string_view>

namespace game {

// Text carried in other forms.
class TextCodec {
public:
    TextCodec() = delete;

    // The text whose UTF-8 bytes the Base64 text holds (Base64::Decode: a text that is not strict Base64
    // throws eng::FormatException). The bytes are taken as they are: the game's texts are UTF-8.
    static std::string FromBase64Utf8(std::string_view base64);
};

}  // namespace game
