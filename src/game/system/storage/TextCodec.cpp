/*
 * Decodes Base64 and copies the resulting bytes one for one into a string, zero bytes included.
 */
#include "game/system/storage/TextCodec.h"

#include <cstdint>
#include <vector>

#include "game/system/storage/Base64.h"

namespace game {

std::string TextCodec::FromBase64Utf8(std::string_view base64) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(base64);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace game
