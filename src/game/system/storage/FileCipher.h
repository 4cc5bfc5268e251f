#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace game {

// Cipher text that cannot be deciphered (its length is not a whole number of blocks).
class CryptographicException : public eng::Exception {
public:
    explicit CryptographicException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "CryptographicException"; }
};

// The block cipher of stored files and asset bundles: Rijndael with a 256-bit key and a 256-bit block,
// CBC, zero padding. Key and initialisation vector are bytes 0-31 and 32-63 of one PBKDF2-HMAC-SHA1
// output stream of the UTF-8 password and salt, so every file enciphered with the same secrets shares
// them. Messages of its errors never carry the password or the salt.
class FileCipher {
public:
    // Zero padding: the data is padded with zero bytes up to a multiple of 32; a multiple gets nothing,
    // and no input gives no output.
    // Throws eng::ArgumentException when keyBits or blockBits is not 256 or the salt is shorter than
    // 8 bytes, eng::ArgumentOutOfRangeException when iterations <= 0.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, const std::string& password,
                                             const std::string& salt, int iterations, int keyBits,
                                             int blockBits);
    // Removes nothing: the padding zeros stay at the end of the result. Besides Encrypt's argument errors,
    // data whose length is not a multiple of 32 throws CryptographicException.
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, const std::string& password,
                                             const std::string& salt, int iterations, int keyBits,
                                             int blockBits);
};

}  // namespace game
