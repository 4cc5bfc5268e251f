/*
 * Encrypts and decrypts file bodies with a 256-bit block cipher in CBC mode, using a key and
 * vector derived from a password and salt. Both directions check the arguments, derive the same
 * material and build the cipher from it, so a body can be read back only with the password, salt
 * and iteration count it was written with. Encrypt fills the last block with zeros, and Decrypt
 * returns them along with the data.
 */
#include "game/system/storage/FileCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>

#include "engine/crypto/Rijndael256.h"

namespace game {

namespace {

constexpr int kMinSaltBytes = 8;

// Key and vector, wiped when they go out of scope.
struct KeyMaterial {
    // One derived run of bytes, the key first and the vector after it. Changing this order or
    // either size would make existing files unreadable. Key and Iv return views into it, valid
    // only while the object lives.
    std::array<std::uint8_t, eng::Rijndael256::kKeySize + eng::Rijndael256::kBlockSize> bytes{};
    // OPENSSL_cleanse is used because a plain memset before destruction may be optimised away.
    ~KeyMaterial() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    std::span<const std::uint8_t> Key() const { return std::span(bytes).first(eng::Rijndael256::kKeySize); }
    std::span<const std::uint8_t> Iv() const { return std::span(bytes).last(eng::Rijndael256::kBlockSize); }
};

void CheckArguments(const std::string& salt, int iterations, int keyBits, int blockBits) {
    if (keyBits != 256)
        throw eng::ArgumentException("FileCipher: key size " + std::to_string(keyBits) +
                                     " bits is not supported; stored files use 256");
    if (blockBits != 256)
        throw eng::ArgumentException("FileCipher: block size " + std::to_string(blockBits) +
                                     " bits is not supported; stored files use 256");
    // Counts bytes, not characters: four two-byte letters are enough to pass.
    if (salt.size() < kMinSaltBytes)
        throw eng::ArgumentException("FileCipher: the salt is " + std::to_string(salt.size()) +
                                     " bytes in UTF-8; at least 8 are required");
    if (iterations <= 0)
        throw eng::ArgumentOutOfRangeException("FileCipher: iterations is " + std::to_string(iterations) +
                                               "; it must be positive");
}

// Fills key and vector in a single PBKDF2 call, so the same password, salt and iteration count
// give the same pair every time.
void Derive(KeyMaterial& material, const std::string& password, const std::string& salt, int iterations) {
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                          reinterpret_cast<const unsigned char*>(salt.data()),
                                          static_cast<int>(salt.size()), iterations,
                                          static_cast<int>(material.bytes.size()), material.bytes.data());
    if (ok != 1)
        throw eng::InvalidOperationException("FileCipher: the key derivation failed");
}

}  // namespace

std::vector<std::uint8_t> FileCipher::Encrypt(std::span<const std::uint8_t> data, const std::string& password,
                                              const std::string& salt, int iterations, int keyBits,
                                              int blockBits) {
    CheckArguments(salt, iterations, keyBits, blockBits);
    // Declared before the cipher and so destroyed after it; the key bytes stay in place for as
    // long as the cipher exists.
    KeyMaterial material;
    Derive(material, password, salt, iterations);
    const eng::Rijndael256 cipher(material.Key());

    const std::size_t block = eng::Rijndael256::kBlockSize;
    const std::size_t remainder = data.size() % block;
    // Data that already fills whole blocks gets no padding, and empty data also takes this path.
    if (remainder == 0)
        return cipher.EncryptCbc(data, material.Iv());
    std::vector<std::uint8_t> padded(data.begin(), data.end());
    // Adds zeros up to the next block: 40 bytes leave a remainder of 8, so 24 zeros bring the size
    // to 64. The original length is not recorded, so the reader must be able to tell where its
    // data ends, as a deflate stream does.
    padded.resize(data.size() + (block - remainder), 0);
    return cipher.EncryptCbc(padded, material.Iv());
}

std::vector<std::uint8_t> FileCipher::Decrypt(std::span<const std::uint8_t> data, const std::string& password,
                                              const std::string& salt, int iterations, int keyBits,
                                              int blockBits) {
    CheckArguments(salt, iterations, keyBits, blockBits);
    KeyMaterial material;
    Derive(material, password, salt, iterations);
    // Encrypt's input is always a whole number of blocks, so any other length here means the data
    // was cut or is not such a body.
    if (data.size() % eng::Rijndael256::kBlockSize != 0)
        throw CryptographicException("FileCipher: the cipher text is " + std::to_string(data.size()) +
                                     " bytes, not a multiple of the 32-byte block");
    const eng::Rijndael256 cipher(material.Key());
    return cipher.DecryptCbc(data, material.Iv());
}

}  // namespace game
