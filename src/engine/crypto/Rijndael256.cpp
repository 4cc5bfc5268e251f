/*
 * Encrypts and decrypts 32-byte blocks with Rijndael and chains them into CBC over whole buffers.
 * Field arithmetic fills the lookup tables at compile time, and the constructor expands the key
 * into fifteen round keys. The block methods take a copy of their input through the round steps
 * with those keys, forwards or backwards. The CBC methods call them once per 32 bytes, holding the
 * previous ciphertext block in a local.
 */
#include "engine/crypto/Rijndael256.h"

#include <string>

#include "engine/core/Errors.h"

namespace eng {

namespace {

constexpr std::size_t kNb = 8;  // columns of the state
constexpr std::size_t kNk = 8;  // 32-bit words of the key

// Row offsets of ShiftRows for a 256-bit block: these differ from AES (1, 2, 3), which fixes Nb = 4.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};

// Multiplies by two in GF(2^8): when the top bit falls out, 0x1b folds it back in. So 0x57 gives
// 0xae, and 0xae gives 0x15c ^ 0x1b, cut to 0x47.
constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1b : 0x00));
}

// Adds, by XOR, the doubling of a that belongs to each set bit of b. For b = 3 that is a ^
// XTime(a): 0x57 times 3 is 0x57 ^ 0xae = 0xf9.
constexpr std::uint8_t GfMul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if ((b & 1) != 0)
            product ^= a;
        a = XTime(a);
        b = static_cast<std::uint8_t>(b >> 1);
    }
    return product;
}

constexpr std::uint8_t RotL8(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// S-box from its definition (multiplicative inverse in GF(2^8), then the affine map), so no hand-typed
// table can hide a wrong entry.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
    std::array<std::uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse and stays 0, so its entry is the constant 0x63 alone.
        std::uint8_t inverse = 0;
        if (x != 0) {
            // x^254 is x^-1 in the field.
            std::uint8_t power = static_cast<std::uint8_t>(x);
            std::uint8_t result = 1;
            // 254 is binary 11111110, so the first pass only squares and the other seven multiply
            // x^2, x^4 up to x^128 into the result.
            for (int e = 254; e != 0; e >>= 1) {
                if ((e & 1) != 0)
                    result = GfMul(result, power);
                power = GfMul(power, power);
            }
            inverse = result;
        }
        box[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(
            inverse ^ RotL8(inverse, 1) ^ RotL8(inverse, 2) ^ RotL8(inverse, 3) ^ RotL8(inverse, 4) ^ 0x63);
    }
    return box;
}

// The S-box is a permutation, so each slot is written once; box[0] = 0x63 gives inverse[0x63] = 0.
constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (std::size_t i = 0; i < 256; ++i)
        inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr std::array<std::uint8_t, 256> MakeMulTable(std::uint8_t factor) {
    std::array<std::uint8_t, 256> table{};
    for (int x = 0; x < 256; ++x)
        table[static_cast<std::size_t>(x)] = GfMul(static_cast<std::uint8_t>(x), factor);
    return table;
}

constexpr auto kSBox = MakeSBox();
constexpr auto kInvSBox = MakeInverse(kSBox);
constexpr auto kMul2 = MakeMulTable(2);
constexpr auto kMul3 = MakeMulTable(3);
constexpr auto kMul9 = MakeMulTable(9);
constexpr auto kMul11 = MakeMulTable(11);
constexpr auto kMul13 = MakeMulTable(13);
constexpr auto kMul14 = MakeMulTable(14);

static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xed && kSBox[0xff] == 0x16);

using State = Rijndael256::Block;

void AddRoundKey(State& s, const std::uint8_t* roundKey) {
    for (std::size_t i = 0; i < Rijndael256::kBlockSize; ++i)
        s[i] ^= roundKey[i];
}

void SubBytes(State& s, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : s)
        b = box[b];
}

// Row r of column c is byte r + 4c. Row 2 turns left by 3, so out[2] comes from s[14], and column
// 6 wraps to (6 + 3) % 8 = 1. A separate output is needed because writing in place would overwrite
// bytes still to be read.
void ShiftRows(State& s) {
    State out;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < kNb; ++c)
            out[r + 4 * c] = s[r + 4 * ((c + kShift[r]) % kNb)];
    s = out;
}

void InvShiftRows(State& s) {
    State out;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < kNb; ++c)
            out[r + 4 * ((c + kShift[r]) % kNb)] = s[r + 4 * c];
    s = out;
}

void MixColumns(State& s) {
    for (std::size_t c = 0; c < kNb; ++c) {
        std::uint8_t* col = &s[4 * c];
        // All four bytes are copied first, as each new byte depends on every old one.
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<std::uint8_t>(kMul2[a0] ^ kMul3[a1] ^ a2 ^ a3);
        col[1] = static_cast<std::uint8_t>(a0 ^ kMul2[a1] ^ kMul3[a2] ^ a3);
        col[2] = static_cast<std::uint8_t>(a0 ^ a1 ^ kMul2[a2] ^ kMul3[a3]);
        col[3] = static_cast<std::uint8_t>(kMul3[a0] ^ a1 ^ a2 ^ kMul2[a3]);
    }
}

// Multiplies by the inverse of the MixColumns matrix. The top-left entry of their product is 14*2
// ^ 11*1 ^ 13*1 ^ 9*3 = 28 ^ 11 ^ 13 ^ 27 = 1, as in the identity.
void InvMixColumns(State& s) {
    for (std::size_t c = 0; c < kNb; ++c) {
        std::uint8_t* col = &s[4 * c];
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<std::uint8_t>(kMul14[a0] ^ kMul11[a1] ^ kMul13[a2] ^ kMul9[a3]);
        col[1] = static_cast<std::uint8_t>(kMul9[a0] ^ kMul14[a1] ^ kMul11[a2] ^ kMul13[a3]);
        col[2] = static_cast<std::uint8_t>(kMul13[a0] ^ kMul9[a1] ^ kMul14[a2] ^ kMul11[a3]);
        col[3] = static_cast<std::uint8_t>(kMul11[a0] ^ kMul13[a1] ^ kMul9[a2] ^ kMul14[a3]);
    }
}

// A length of 0 passes, since 0 % 32 is 0. The CBC loops read 32 bytes at a time without a bound
// of their own, so a part block must be refused here.
void CheckCbcArguments(std::span<const std::uint8_t> data, std::span<const std::uint8_t> iv) {
    if (iv.size() != Rijndael256::kBlockSize)
        throw ArgumentException("Rijndael256: the initialisation vector is " + std::to_string(iv.size()) +
                                " bytes; it must be 32");
    if (data.size() % Rijndael256::kBlockSize != 0)
        throw ArgumentException("Rijndael256: the data is " + std::to_string(data.size()) +
                                " bytes, not a multiple of the 32-byte block");
}

}  // namespace

// Word i fills bytes 4i to 4i + 3, and 8 * 15 = 120 words fill all 480. The key gives the first
// eight; each later word is the one eight back XORed with the one before it, which is altered
// first at every fourth word.
Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (key.size() != kKeySize)
        throw ArgumentException("Rijndael256: the key is " + std::to_string(key.size()) +
                                " bytes; it must be 32");
    // The round keys are the words w[0..Nb*(Nr+1)-1] of the key schedule, laid out byte by byte.
    for (std::size_t i = 0; i < kKeySize; ++i)
        roundKeys_[i] = key[i];
    // Doubled 14 times, at words 8, 16 up to 112; after 0x80 the field reduction takes it to 0x1b.
    std::uint8_t rcon = 1;
    for (std::size_t i = kNk; i < kNb * (kRounds + 1); ++i) {
        std::uint8_t temp[4];
        for (std::size_t j = 0; j < 4; ++j)
            temp[j] = roundKeys_[4 * (i - 1) + j];
        if (i % kNk == 0) {
            // Kept because the word turns by one byte: temp[0] is overwritten first but needed
            // last.
            const std::uint8_t first = temp[0];
            temp[0] = static_cast<std::uint8_t>(kSBox[temp[1]] ^ rcon);
            temp[1] = kSBox[temp[2]];
            temp[2] = kSBox[temp[3]];
            temp[3] = kSBox[first];
            rcon = XTime(rcon);
        } else if (i % kNk == 4) {
            // Keys longer than six words take an extra substitution half-way through each key length.
            for (auto& b : temp)
                b = kSBox[b];
        }
        for (std::size_t j = 0; j < 4; ++j)
            roundKeys_[4 * i + j] = static_cast<std::uint8_t>(roundKeys_[4 * (i - kNk) + j] ^ temp[j]);
    }
}

Rijndael256::~Rijndael256() {
    // Volatile writes so the wipe of the key material is not optimised away.
    volatile std::uint8_t* p = roundKeys_.data();
    for (std::size_t i = 0; i < roundKeys_.size(); ++i)
        p[i] = 0;
}

// Round key n starts at byte 32n. The last round leaves out MixColumns, so it stands outside the
// loop.
Rijndael256::Block Rijndael256::EncryptBlock(const Block& plain) const {
    State s = plain;
    AddRoundKey(s, &roundKeys_[0]);
    for (int round = 1; round < kRounds; ++round) {
        SubBytes(s, kSBox);
        ShiftRows(s);
        MixColumns(s);
        AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(round) * kBlockSize]);
    }
    SubBytes(s, kSBox);
    ShiftRows(s);
    AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(kRounds) * kBlockSize]);
    return s;
}

// Undoes EncryptBlock from its last step to its first, so round keys run from 14 down to 0.
// AddRoundKey comes before InvMixColumns because encryption added the key after mixing.
Rijndael256::Block Rijndael256::DecryptBlock(const Block& cipher) const {
    State s = cipher;
    AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(kRounds) * kBlockSize]);
    for (int round = kRounds - 1; round >= 1; --round) {
        InvShiftRows(s);
        SubBytes(s, kInvSBox);
        AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(round) * kBlockSize]);
        InvMixColumns(s);
    }
    InvShiftRows(s);
    SubBytes(s, kInvSBox);
    AddRoundKey(s, &roundKeys_[0]);
    return s;
}

std::vector<std::uint8_t> Rijndael256::EncryptCbc(std::span<const std::uint8_t> data,
                                                  std::span<const std::uint8_t> iv) const {
    CheckCbcArguments(data, iv);
    std::vector<std::uint8_t> out(data.size());
    Block chain;
    for (std::size_t i = 0; i < kBlockSize; ++i)
        chain[i] = iv[i];
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockSize) {
        Block block;
        for (std::size_t i = 0; i < kBlockSize; ++i)
            block[i] = static_cast<std::uint8_t>(data[offset + i] ^ chain[i]);
        // The ciphertext just made masks the next block, so blocks must be done in order.
        chain = EncryptBlock(block);
        for (std::size_t i = 0; i < kBlockSize; ++i)
            out[offset + i] = chain[i];
    }
    return out;
}

std::vector<std::uint8_t> Rijndael256::DecryptCbc(std::span<const std::uint8_t> data,
                                                  std::span<const std::uint8_t> iv) const {
    CheckCbcArguments(data, iv);
    std::vector<std::uint8_t> out(data.size());
    Block chain;
    for (std::size_t i = 0; i < kBlockSize; ++i)
        chain[i] = iv[i];
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockSize) {
        Block block;
        for (std::size_t i = 0; i < kBlockSize; ++i)
            block[i] = data[offset + i];
        const Block plain = DecryptBlock(block);
        for (std::size_t i = 0; i < kBlockSize; ++i)
            out[offset + i] = static_cast<std::uint8_t>(plain[i] ^ chain[i]);
        // Chaining needs the ciphertext, not the plaintext, and it may replace the previous block
        // only after the XOR above has used that one.
        chain = block;
    }
    return out;
}

}  // namespace eng
