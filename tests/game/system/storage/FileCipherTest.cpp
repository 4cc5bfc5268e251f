/*
 * Checks the password-based file cipher: Rijndael with 256-bit key and 256-bit blocks in CBC mode,
 * zero padding, and key and vector derived from password, salt and iteration count. Two helpers
 * fix the sizes and default secrets, so each test names only what it varies. The derivation is
 * compared with OpenSSL's PBKDF2 and the cipher text with the engine's Rijndael256 used directly.
 * The last tests cover the rules for arguments and what error messages may contain.
 */
#include "game/system/storage/FileCipher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/crypto/Rijndael256.h"
#include "game/system/storage/StorageTestSupport.h"

namespace {

using game::FileCipher;
using ByteVector = std::vector<std::uint8_t>;

const std::string kPassword = "test-password";
const std::string kSalt = "test-salt-123";

// The two trailing numbers are the key size and the block size in bits, in that order; 256 is the
// value accepted for both.
ByteVector Encrypt(const ByteVector& data, const std::string& password = kPassword,
                   const std::string& salt = kSalt, int iterations = 10) {
    return FileCipher::Encrypt(data, password, salt, iterations, 256, 256);
}

ByteVector Decrypt(const ByteVector& data, const std::string& password = kPassword,
                   const std::string& salt = kSalt, int iterations = 10) {
    return FileCipher::Decrypt(data, password, salt, iterations, 256, 256);
}

TEST(FileCipher, ZeroPaddingRoundsUpToWholeBlocksAndDecryptKeepsThePadding) {
    // Pairs of plain length and cipher length. 33 bytes need two 32-byte blocks, so 64, while 0
    // and 32 are whole already and gain no extra block.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 0},   {1, 32},  {31, 32}, {32, 32},
                                                           {33, 64}, {64, 64}, {65, 96}};
    for (const auto& [in, out] : lengths) {
        const ByteVector plain = storage_test::RandomBytes(in, static_cast<unsigned>(in) + 1);
        const ByteVector cipher = Encrypt(plain);
        EXPECT_EQ(cipher.size(), out) << in << " bytes";
        // Decrypt cannot tell padding from data that ends in zeros, so it returns both. A caller
        // needs a format that marks its own end, as a deflate stream does.
        ByteVector padded = plain;
        padded.resize(out, 0);
        EXPECT_EQ(Decrypt(cipher), padded) << in << " bytes";
    }
}

// Key and vector are one 64-byte PBKDF2-HMAC-SHA1 stream: bytes 0-31 and 32-63. Deriving 32 bytes twice
// from a fresh start would make the vector equal the key and every stored file unreadable elsewhere.
TEST(FileCipher, KeyAndVectorAreTheTwoHalvesOfOnePbkdf2Stream) {
    // The 10 iterations here must match the default of the Encrypt helper, or the two derivations
    // differ.
    ByteVector stream(64);
    ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(kPassword.data(), static_cast<int>(kPassword.size()),
                                     reinterpret_cast<const unsigned char*>(kSalt.data()),
                                     static_cast<int>(kSalt.size()), 10, 64, stream.data()),
              1);
    const ByteVector key(stream.begin(), stream.begin() + 32);
    const ByteVector iv(stream.begin() + 32, stream.end());
    // 96 bytes are exactly three blocks, so the reference cipher can take the plain text without
    // padding it first.
    const ByteVector plain = storage_test::RandomBytes(96, 11);

    const eng::Rijndael256 reference(key);
    EXPECT_EQ(Encrypt(plain), reference.EncryptCbc(plain, iv));
}

TEST(FileCipher, EverySecretAndTheIterationCountChangeTheCipherText) {
    const ByteVector plain(64, 0x5a);
    const ByteVector base = Encrypt(plain);
    EXPECT_EQ(Encrypt(plain), base) << "same secrets, same key and vector";
    EXPECT_NE(Encrypt(plain, "other-password"), base);
    EXPECT_NE(Encrypt(plain, kPassword, "other-salt-456"), base);
    EXPECT_NE(Encrypt(plain, kPassword, kSalt, 11), base);
    // The wrong password gives other bytes rather than an exception, so the caller has to
    // recognise the failure from the content.
    EXPECT_NE(Decrypt(base, "other-password"), plain);
}

// The minimum is 8 bytes, not 8 characters: four two-byte letters make 8 and pass, three make 6
// and are refused.
TEST(FileCipher, SaltLengthCountsUtf8Bytes) {
    const std::string fourCharsEightBytes = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";
    const std::string threeCharsSixBytes = "\xc3\xa9\xc3\xa9\xc3\xa9";
    EXPECT_NO_THROW(Encrypt(ByteVector(5, 1), kPassword, fourCharsEightBytes));
    EXPECT_THROW(Encrypt(ByteVector(5, 1), kPassword, threeCharsSixBytes), eng::ArgumentException);
    EXPECT_NO_THROW(Encrypt(ByteVector(5, 1), "", "12345678")) << "an empty password is allowed";
}

// Runs the call and expects an exception of Kind, or of a type derived from it, whose message
// contains neither the default password, the default salt nor the short salt. Kind is named by the
// caller and Call is deduced. Another standard exception is reported as the wrong kind instead of
// ending the test.
template <typename Kind, typename Call>
void ExpectThrowWithoutSecrets(Call call, const std::string& what, const std::string& shortSalt) {
    try {
        call();
        ADD_FAILURE() << what << ": nothing thrown";
    } catch (const Kind& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find(kPassword), std::string::npos) << what;
        EXPECT_EQ(message.find(kSalt), std::string::npos) << what;
        EXPECT_EQ(message.find(shortSalt), std::string::npos) << what;
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": wrong kind: " << e.what();
    }
}

TEST(FileCipher, BadArgumentsRaiseTheirKindsWithoutShowingSecrets) {
    const ByteVector data(32, 0);
    // Seven bytes, one under the minimum, and distinctive enough to be searched for in a message.
    const std::string shortSalt = "s4lt-x7";
    ExpectThrowWithoutSecrets<eng::ArgumentException>([&] { Encrypt(data, kPassword, shortSalt); },
                                                      "short salt", shortSalt);
    ExpectThrowWithoutSecrets<eng::ArgumentException>([&] { Decrypt(data, kPassword, shortSalt); },
                                                      "short salt, decrypt", shortSalt);
    ExpectThrowWithoutSecrets<eng::ArgumentOutOfRangeException>([&] { Encrypt(data, kPassword, kSalt, 0); },
                                                                "0 iterations", shortSalt);
    ExpectThrowWithoutSecrets<eng::ArgumentOutOfRangeException>([&] { Decrypt(data, kPassword, kSalt, -3); },
                                                                "negative iterations", shortSalt);
    ExpectThrowWithoutSecrets<eng::ArgumentException>(
        [&] { FileCipher::Encrypt(data, kPassword, kSalt, 10, 128, 256); }, "128-bit key", shortSalt);
    ExpectThrowWithoutSecrets<eng::ArgumentException>(
        [&] { FileCipher::Decrypt(data, kPassword, kSalt, 10, 256, 128); }, "128-bit block", shortSalt);
    // Cipher text must be whole 32-byte blocks. Zero is not in this list because empty cipher text
    // is valid and decrypts to nothing.
    for (std::size_t bad : {1u, 31u, 33u, 65u})
        ExpectThrowWithoutSecrets<game::CryptographicException>(
            [&] { Decrypt(ByteVector(bad, 0)); }, "cipher text of " + std::to_string(bad) + " bytes",
            shortSalt);
}

}  // namespace
