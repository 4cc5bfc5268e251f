/*
 * Checks the Rijndael cipher with 256-bit blocks and keys against a published vector, recorded CBC
 * outputs and its own inverse. Small helpers turn hex text and number patterns into byte vectors
 * and back, so a mismatch prints as readable hex. When KESTREL_HAVE_MCRYPT is defined, a wrapper
 * around libmcrypt also enciphers and deciphers random data, and both implementations must agree
 * byte for byte.
 */
#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

#ifdef KESTREL_HAVE_MCRYPT
#include <mcrypt.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits at a time, so "2b7e" gives 0x2b and 0x7e. The bound is written as i + 1 so that
// an empty string ends the loop at once and a single digit left over is ignored.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Two hex digits and the terminating zero.
    char buf[3];
    for (auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

// The input must not be longer than a block, since the copy runs to the end of the input. After a
// shorter one the remaining bytes stay zero.
eng::Rijndael256::Block ToBlock(const Bytes& bytes) {
    eng::Rijndael256::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// Values wrap modulo 256: with start 3 and step 7, index 36 gives 255 and index 37 gives 262,
// stored as 6.
Bytes Sequence(std::size_t count, int start, int step) {
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(start + step * static_cast<int>(i));
    return out;
}

// The example vector of the Rijndael proposal for block and key length 256.
TEST(Rijndael256, PublishedExampleVectorEncryptsAndDecrypts) {
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const Bytes plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const std::string expected = "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a";

    const eng::Rijndael256 cipher(key);
    const auto encrypted = cipher.EncryptBlock(ToBlock(plain));
    EXPECT_EQ(ToHex(Bytes(encrypted.begin(), encrypted.end())), expected);
    const auto decrypted = cipher.DecryptBlock(encrypted);
    EXPECT_EQ(Bytes(decrypted.begin(), decrypted.end()), plain);
}

// Vectors taken once from libmcrypt's "rijndael-256" in CBC mode, kept so the check runs without it.
TEST(Rijndael256, CbcMatchesRecordedVectors) {
    struct Case {
        Bytes key, iv, plain;
        std::string cipherHex;
    };
    // The plain texts span three and two blocks, so the chaining from one block to the next is
    // covered as well as the use of the IV.
    const Case cases[] = {
        {Sequence(32, 0, 1), Sequence(32, 0x20, 1), Sequence(96, 3, 7),
         "728603ba9c8faf54847fa421b181c66d9d1d22faaaa3ae9b696f2de94b9ba4cf"
         "49a7deab48cc6f1b98486e30e1ac52fb834b1678b930f33188b4318fff43630c"
         "8f8f74cf80ed84e0f88d59fbc1f521d234b02f1ad6e970428f0772f78b242ddc"},
        {Bytes(32, 0), Bytes(32, 0), Bytes(64, 0),
         "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"
         "9843e807319c32ad1ea3935ef56a2ba96e4bf19c30e47d88a2b97cbbf2e159e7"},
    };
    for (const auto& c : cases) {
        const eng::Rijndael256 cipher(c.key);
        const Bytes encrypted = cipher.EncryptCbc(c.plain, c.iv);
        EXPECT_EQ(ToHex(encrypted), c.cipherHex);
        EXPECT_EQ(cipher.DecryptCbc(encrypted, c.iv), c.plain);
    }
}

TEST(Rijndael256, CbcChainsBlocksAndRoundTripsAnyWholeBlockLength) {
    const eng::Rijndael256 cipher(Sequence(32, 9, 5));
    const Bytes iv = Sequence(32, 100, 3);
    // Equal plain blocks must not give equal cipher blocks: that would be ECB.
    const Bytes twoEqualBlocks(64, 0x41);
    const Bytes encrypted = cipher.EncryptCbc(twoEqualBlocks, iv);
    // CBC mixes the first cipher block into the second plain block before enciphering it, so equal
    // input must come out different.
    EXPECT_NE(Bytes(encrypted.begin(), encrypted.begin() + 32),
              Bytes(encrypted.begin() + 32, encrypted.end()));

    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Zero blocks is a valid length: it must give empty output rather than an error.
    for (std::size_t blocks : {0u, 1u, 2u, 5u, 33u}) {
        Bytes plain(blocks * 32);
        for (auto& b : plain)
            b = static_cast<std::uint8_t>(rng());
        const Bytes out = cipher.EncryptCbc(plain, iv);
        ASSERT_EQ(out.size(), plain.size());
        EXPECT_EQ(cipher.DecryptCbc(out, iv), plain) << blocks << " blocks";
    }
}

TEST(Rijndael256, RejectsWrongSizesWithArgumentErrors) {
    // Rijndael as a cipher also allows 16-byte keys, but this class takes 32 bytes only.
    EXPECT_THROW(eng::Rijndael256(Bytes(16, 1)), eng::ArgumentException);
    EXPECT_THROW(eng::Rijndael256(Bytes(33, 1)), eng::ArgumentException);

    const eng::Rijndael256 cipher(Bytes(32, 1));
    // One byte too many and one too few: CBC here adds no padding, so data must be a whole number
    // of 32-byte blocks.
    EXPECT_THROW(cipher.EncryptCbc(Bytes(33, 0), Bytes(32, 0)), eng::ArgumentException);
    EXPECT_THROW(cipher.DecryptCbc(Bytes(31, 0), Bytes(32, 0)), eng::ArgumentException);
    // A 16-byte IV would suit a 128-bit block; here the IV must be as long as the 32-byte block.
    EXPECT_THROW(cipher.EncryptCbc(Bytes(32, 0), Bytes(16, 0)), eng::ArgumentException);
}

#ifdef KESTREL_HAVE_MCRYPT

// libmcrypt's Rijndael with a 256-bit block serves as an independent implementation to compare with.
class McryptCbc {
public:
    // libmcrypt takes its names as non-const char pointers, hence the casts. A failed open does
    // not throw; callers must check Ok before Run.
    McryptCbc(const Bytes& key, const Bytes& iv)
        : td_(mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"),
                                 nullptr)),
          key_(key),
          iv_(iv) {}
    ~McryptCbc() {
        if (td_ != MCRYPT_FAILED)
            mcrypt_module_close(td_);
    }
    // The destructor closes the handle, so a copy would close it a second time.
    McryptCbc(const McryptCbc&) = delete;
    McryptCbc& operator=(const McryptCbc&) = delete;

    bool Ok() const { return td_ != MCRYPT_FAILED && mcrypt_enc_get_block_size(td_) == 32; }

    // libmcrypt works in place, so the data is taken by value and the caller's bytes stay as they
    // are. Each run initialises the handle again with a fresh copy of the IV, so one object can
    // serve several runs that all start from the same chain state. A failed init gives an empty
    // result.
    Bytes Run(Bytes data, bool encrypt) {
        Bytes iv = iv_;
        if (mcrypt_generic_init(td_, key_.data(), static_cast<int>(key_.size()), iv.data()) < 0)
            return {};
        if (!data.empty()) {
            if (encrypt)
                mcrypt_generic(td_, data.data(), static_cast<int>(data.size()));
            else
                mdecrypt_generic(td_, data.data(), static_cast<int>(data.size()));
        }
        mcrypt_generic_deinit(td_);
        return data;
    }

private:
    MCRYPT td_;
    Bytes key_;
    Bytes iv_;
};

TEST(Rijndael256Oracle, OracleIsTheRijndael256ItClaimsToBe) {
    EXPECT_EQ(mcrypt_module_self_test(const_cast<char*>("rijndael-256"), nullptr), 0);
    McryptCbc oracle(Bytes(32, 0), Bytes(32, 0));
    ASSERT_TRUE(oracle.Ok());
}

TEST(Rijndael256Oracle, AgreesWithLibmcryptOnRandomKeysVectorsAndLengths) {
    std::mt19937 rng(20240611);
    auto random = [&](std::size_t n) {
        Bytes out(n);
        for (auto& b : out)
            b = static_cast<std::uint8_t>(rng());
        return out;
    };
    for (int trial = 0; trial < 200; ++trial) {
        const Bytes key = random(32);
        const Bytes iv = random(32);
        // Between 0 and 11 blocks, so the empty message comes up among the trials too.
        const Bytes plain = random(32 * (rng() % 12));
        McryptCbc oracle(key, iv);
        ASSERT_TRUE(oracle.Ok());
        const eng::Rijndael256 cipher(key);

        const Bytes ours = cipher.EncryptCbc(plain, iv);
        ASSERT_EQ(ToHex(ours), ToHex(oracle.Run(plain, true))) << "trial " << trial;
        // Deciphering the oracle's output, as a file written elsewhere would be read.
        ASSERT_EQ(cipher.DecryptCbc(oracle.Run(plain, true), iv), plain) << "trial " << trial;
        // The opposite direction: libmcrypt must be able to read what this cipher wrote.
        ASSERT_EQ(oracle.Run(ours, false), plain) << "trial " << trial;
    }
}

#endif  // KESTREL_HAVE_MCRYPT

}  // namespace
