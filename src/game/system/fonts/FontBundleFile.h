#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game {

// The stored form of a font bundle: the bundle's bytes enciphered with the stored-file cipher and its
// secrets (see StoredFileSecrets), nothing else. Deciphering keeps the cipher's zero padding, which the
// bundle reader ignores.
class FontBundleFile {
public:
    FontBundleFile() = delete;

    static std::vector<std::uint8_t> Encipher(std::span<const std::uint8_t> bundle);
    // CryptographicException for bytes that are not whole cipher blocks.
    static std::vector<std::uint8_t> Decipher(std::span<const std::uint8_t> stored);
};

}  // namespace game
