/*
 * Checks the password, salt and iteration count that stored files are enciphered with: the
 * built-in values work with the cipher, an override holds until the static reset, and a salt that
 * is too short is refused. The override is static state, which is why the reset is exercised here.
 */
#include "game/system/storage/StoredFileSecrets.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/system/storage/FileCipher.h"
#include "support/EngineTest.h"

namespace {

using game::StoredFileSecrets;

class StoredFileSecretsTest : public EngineTest {};

TEST_F(StoredFileSecretsTest, BuiltInValuesAreUsableByTheCipher) {
    EXPECT_FALSE(StoredFileSecrets::Password().empty());
    EXPECT_GE(StoredFileSecrets::Salt().size(), 8u);
    EXPECT_EQ(StoredFileSecrets::Iterations(), 10);
    const std::vector<std::uint8_t> data(40, 7);
    const auto cipher =
        game::FileCipher::Encrypt(data, StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                  StoredFileSecrets::Iterations(), 256, 256);
    // Blocks of 256 bits are 32 bytes, so 40 bytes of data are padded to two blocks, or 64 bytes.
    EXPECT_EQ(cipher.size(), 64u);
}

TEST_F(StoredFileSecretsTest, ConfigurationOverridesThePairUntilTheStaticReset) {
    const std::string builtInPassword = StoredFileSecrets::Password();
    const std::string builtInSalt = StoredFileSecrets::Salt();

    StoredFileSecrets::SetOverride("configured-password", "configured-salt");
    EXPECT_EQ(StoredFileSecrets::Password(), "configured-password");
    EXPECT_EQ(StoredFileSecrets::Salt(), "configured-salt");

    eng::StaticResetRegistry::ResetAll();
    EXPECT_EQ(StoredFileSecrets::Password(), builtInPassword);
    EXPECT_EQ(StoredFileSecrets::Salt(), builtInSalt);
}

TEST_F(StoredFileSecretsTest, ShortConfiguredSaltIsRefusedWhereItIsSet) {
    const std::string builtInSalt = StoredFileSecrets::Salt();
    // The exception is caught by hand because its message has to be examined as well as its type.
    try {
        StoredFileSecrets::SetOverride("pw", "s3cr7");
        ADD_FAILURE() << "nothing thrown";
    } catch (const eng::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()).find("s3cr7"), std::string::npos) << "the salt must not be shown";
    }
    // A refused override leaves the salt that was in force before the call.
    EXPECT_EQ(StoredFileSecrets::Salt(), builtInSalt);
}

}  // namespace
