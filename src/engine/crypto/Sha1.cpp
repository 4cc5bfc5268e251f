/*
 * Computes the 20-byte SHA-1 digest of a byte range with one OpenSSL call, throwing when the call
 * fails.
 */
#include "engine/crypto/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace eng {

Sha1::Digest Sha1::Hash(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length != kDigestSize)
        throw std::runtime_error("SHA-1 digest failed");
    return digest;
}

}  // namespace eng
