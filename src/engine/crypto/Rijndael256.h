#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

// Rijndael with a 256-bit block (Nb = 8) and a 256-bit key (Nk = 8, 14 rounds): the cipher of the game's
// stored files and asset bundles. This is the full Rijndael, not the AES subset, whose block is fixed at
// 128 bits, so no system library offers it. Stateless apart from the expanded key, which is wiped on
// destruction.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    static constexpr int kRounds = 14;

    using Block = std::array<std::uint8_t, kBlockSize>;

    // Throws ArgumentException when the key is not exactly 32 bytes.
    explicit Rijndael256(std::span<const std::uint8_t> key);
    ~Rijndael256();

    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    Block EncryptBlock(const Block& plain) const;
    Block DecryptBlock(const Block& cipher) const;

    // CBC over a whole buffer. The caller pads: a length that is not a multiple of 32 throws
    // ArgumentException, as does an initialisation vector that is not 32 bytes. An empty buffer gives an
    // empty result.
    std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t> data,
                                         std::span<const std::uint8_t> iv) const;
    std::vector<std::uint8_t> DecryptCbc(std::span<const std::uint8_t> data,
                                         std::span<const std::uint8_t> iv) const;

private:
    static constexpr std::size_t kRoundKeyBytes = kBlockSize * (kRounds + 1);

    // Round keys as bytes, in the same column-major order as the state (byte r + 4c is row r, column c).
    std::array<std::uint8_t, kRoundKeyBytes> roundKeys_{};
};

}  // namespace eng
