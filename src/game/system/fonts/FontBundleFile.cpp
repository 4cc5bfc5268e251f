/*
 * Enciphers and deciphers font bundle bytes by handing them to the file cipher with the
 * stored-file password, salt and iteration count. Both directions must pass the same values, or
 * bundles already stored can no longer be read.
 */
#include "game/system/fonts/FontBundleFile.h"

#include "game/system/storage/FileCipher.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace game {

namespace {
constexpr int kCipherBits = 256;
}

std::vector<std::uint8_t> FontBundleFile::Encipher(std::span<const std::uint8_t> bundle) {
    return FileCipher::Encrypt(bundle, StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                               StoredFileSecrets::Iterations(), kCipherBits, kCipherBits);
}

std::vector<std::uint8_t> FontBundleFile::Decipher(std::span<const std::uint8_t> stored) {
    return FileCipher::Decrypt(stored, StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                               StoredFileSecrets::Iterations(), kCipherBits, kCipherBits);
}

}  // namespace game
