/*
 * Tests how save files are written, read back and deleted. A payload is deflated, enciphered,
 * turned into Base64 and written after a byte-order mark, under a hashed file name; reading undoes
 * these steps in reverse. WriteFile first checks the free space, then creates the folder, writes a
 * temporary file and renames it over the target. A full disk or a failed write comes back as a
 * status, while a failing space query or an uncreatable folder raises. The fixture supplies the
 * stored secrets and a temporary folder.
 */
#include "game/system/storage/SaveFileCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/DeflateCodec.h"
#include "game/system/storage/FileCipher.h"
#include "game/system/storage/StorageTestSupport.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileCodec;
using game::StoredFileSecrets;
using storage_test::Bytes;
using storage_test::ReadBytes;

// The UTF-8 byte-order mark. It is written in front of the Base64 text and must be taken off
// before decoding, since its bytes are outside the Base64 alphabet.
const std::vector<std::uint8_t> kBom = {0xEF, 0xBB, 0xBF};
const std::string kSuffix = ".sav";

class SaveFileCodecTest : public EngineTest {
protected:
    // Writes into the test's own folder. The static overload takes a folder for tests that need
    // another one, and both return the codec's status.
    int Write(const std::string& name, const std::vector<std::uint8_t>& payload) {
        return Write(name, temp_.Folder(), payload);
    }
    static int Write(const std::string& name, const std::string& folder,
                     const std::vector<std::uint8_t>& payload) {
        return SaveFileCodec::WriteFile(name, folder, kSuffix, payload, StoredFileSecrets::Password(),
                                        StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    }
    static std::string Decrypt(const std::string& stored) {
        return SaveFileCodec::DecryptText(stored, StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                          StoredFileSecrets::Iterations());
    }
    static std::string EncryptToText(const std::vector<std::uint8_t>& payload) {
        return SaveFileCodec::EncryptToText(payload, StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                            StoredFileSecrets::Iterations());
    }
    // Rebuilds the path the codec uses. The suffix is hashed together with the name, so ".sav"
    // does not show on disk, and the folder text has to end in a slash because nothing is put
    // between the two.
    fs::path PathOf(const std::string& name) const {
        return temp_.Folder() + SaveFileCodec::HashName(name + kSuffix);
    }

    // Reads a stored file back the way the reader does: byte-order mark off, then the text pipeline.
    std::string ReadBack(const std::string& name) const {
        const auto bytes = ReadBytes(PathOf(name));
        EXPECT_GE(bytes.size(), 3u);
        EXPECT_TRUE(std::equal(kBom.begin(), kBom.end(), bytes.begin())) << "no byte-order mark";
        // Skips the three bytes of the mark; what remains is the Base64 text alone.
        return Decrypt(std::string(bytes.begin() + 3, bytes.end()));
    }

    storage_test::TempFolder temp_;
};

// A payload of random bytes whose raw deflate is exactly the given length.
std::vector<std::uint8_t> PayloadCompressingTo(std::size_t target) {
    // The deflated length cannot be chosen directly, so payload lengths are tried in turn until
    // one fits. Random bytes hardly shrink, which keeps the match near the target; for 64 the
    // search covers lengths 1 to 143. The fixed seed makes each run find the same payload.
    for (std::size_t n = 1; n < 2 * target + 16; ++n) {
        auto payload = storage_test::RandomBytes(n, 99);
        if (game::DeflateCodec::Compress(payload).size() == target)
            return payload;
    }
    // ADD_FAILURE is used because the ASSERT macros cannot appear in a function that returns a
    // value.
    ADD_FAILURE() << "no payload compresses to " << target << " bytes";
    return {};
}

TEST_F(SaveFileCodecTest, HashNameIsBase64OfSha256WithSlashTurnedIntoEquals) {
    // The '=' after "ctBD" was a slash in the plain Base64, while '+' is kept as it is.
    EXPECT_EQ(SaveFileCodec::HashName("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD=YfIAFa0=");
    for (const std::string name :
         {"", "a", "save01.sav", "\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96", "../../etc/passwd"}) {
        const std::string hashed = SaveFileCodec::HashName(name);
        // SHA-256 gives 32 bytes, which Base64 writes as 11 groups of 4 characters, the last
        // ending in one '='. With no slash left, even a name such as "../../etc/passwd" becomes a
        // single file name inside the folder.
        EXPECT_EQ(hashed.size(), 44u) << name;
        EXPECT_EQ(hashed.back(), '=') << name;
        EXPECT_EQ(hashed.find('/'), std::string::npos) << name;
    }
}

TEST_F(SaveFileCodecTest, TextRoundTripsThroughTheFile) {
    std::string large;
    // Grows past 300 KiB, so that one case is far larger than a single cipher block or a small
    // buffer.
    while (large.size() < 300 * 1024)
        large += "{\"flag\":" + std::to_string(large.size() % 977) + "},";
    const std::string cases[] = {
        "{\"slot\":3,\"party\":[{\"name\":\"Ayla\",\"hp\":120}],\"gold\":5000}",
        "\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf",
        "x",
        large,
    };
    for (const auto& text : cases) {
        // Every case writes to the same name, so each pass also replaces the file of the pass
        // before.
        ASSERT_EQ(Write("slot", Bytes(text)), SaveFileCodec::kWritten);
        EXPECT_EQ(ReadBack("slot"), text) << text.substr(0, 40);
        EXPECT_EQ(Decrypt(EncryptToText(Bytes(text))), text);
    }
}

TEST_F(SaveFileCodecTest, FileIsByteOrderMarkAndOneBase64LineOfWholeBlocks) {
    ASSERT_EQ(Write("options", Bytes("{\"volume\":80}")), SaveFileCodec::kWritten);
    // The name hashes the logical name and suffix together and follows the folder text directly.
    ASSERT_TRUE(fs::is_regular_file(temp_.Path() / SaveFileCodec::HashName("options.sav")));
    const auto bytes = ReadBytes(PathOf("options"));
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_TRUE(std::equal(kBom.begin(), kBom.end(), bytes.begin()));
    const std::string text(bytes.begin() + 3, bytes.end());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(game::Base64::Decode(text).size() % 32, 0u);
    // The same payload and secrets give the same text each time, so the file can be compared with
    // a second encryption.
    EXPECT_EQ(text, EncryptToText(Bytes("{\"volume\":80}")));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(temp_.Path()), fs::directory_iterator()).size(),
              1u)
        << "no temporary file is left behind";
}

// Each stage maps empty to empty: deflate gives no bytes, the cipher adds no block and Base64
// gives no characters. A file of just three bytes is therefore a valid empty save, not a damaged
// one.
TEST_F(SaveFileCodecTest, EmptyPayloadIsStoredAsTheByteOrderMarkAlone) {
    ASSERT_EQ(Write("empty", {}), SaveFileCodec::kWritten);
    EXPECT_EQ(ReadBytes(PathOf("empty")), kBom);
    EXPECT_EQ(EncryptToText({}), "");
    EXPECT_EQ(Decrypt(""), "");
}

TEST_F(SaveFileCodecTest, OneBytePayloadEnciphersToOneBlockAndReadsBack) {
    const std::string stored = EncryptToText(Bytes("Q"));
    const auto cipherText = game::Base64::Decode(stored);
    // Even one byte of payload fills a whole 32-byte block, because the cipher pads with zeros.
    ASSERT_EQ(cipherText.size(), 32u);
    // The short deflate stream comes back followed by zeros up to the block; inflation stops at its end.
    const auto plain = game::FileCipher::Decrypt(cipherText, StoredFileSecrets::Password(),
                                                 StoredFileSecrets::Salt(), 10, 256, 256);
    const auto stream = game::DeflateCodec::CompressText("Q");
    ASSERT_LT(stream.size(), 32u);
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), plain.begin()));
    EXPECT_TRUE(std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(stream.size()), plain.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(Decrypt(stored), "Q");
}

TEST_F(SaveFileCodecTest, CompressedLengthsOf64And65EncipherTo64And96) {
    // Deflated length and enciphered length. 64 bytes are two full blocks and stay 64; one byte
    // more needs a third block, so 96. As Base64 these are 88 and 128 characters, and the files
    // are 91 and 131 bytes with the mark.
    const std::pair<std::size_t, std::size_t> cases[] = {{64, 64}, {65, 96}};
    for (const auto& [compressed, enciphered] : cases) {
        const auto payload = PayloadCompressingTo(compressed);
        const std::string stored = EncryptToText(payload);
        EXPECT_EQ(game::Base64::Decode(stored).size(), enciphered);
        ASSERT_EQ(Write("sized", payload), SaveFileCodec::kWritten);
        EXPECT_EQ(ReadBytes(PathOf("sized")).size(), 3 + stored.size());
        const auto plain =
            game::FileCipher::Decrypt(game::Base64::Decode(stored), StoredFileSecrets::Password(),
                                      StoredFileSecrets::Salt(), 10, 256, 256);
        EXPECT_EQ(game::DeflateCodec::Decompress(plain), payload);
    }
}

TEST_F(SaveFileCodecTest, FreeSpaceRuleComparesMegabytesTimes1024WithWholeKilobytes) {
    // 10 MB free count as 10 * 1024 = 10,240 KB. The payload is measured before compression:
    // 10,485,760 / 1024 = 10,240 fits and 10,486,784 / 1024 = 10,241 does not, although a run of
    // one letter would deflate to far less.
    eng::DiskUtilsNative::SetAvailableOverride(10);
    const std::string folder = temp_.Folder() + "saves/";

    // 10,240 KB is not less than 10,240 KB: written.
    EXPECT_EQ(Write("fits", folder, std::vector<std::uint8_t>(10'485'760, 'a')), SaveFileCodec::kWritten);
    EXPECT_EQ(eng::DiskUtilsNative::LastQueriedPath(), folder) << "the save folder's volume is asked";

    // 10,241 KB: refused before anything on disk is touched.
    const std::string otherFolder = temp_.Folder() + "other/";
    EXPECT_EQ(Write("too-big", otherFolder, std::vector<std::uint8_t>(10'486'784, 'a')),
              SaveFileCodec::kNotEnoughSpace);
    // The folder must not exist afterwards, which shows that the space check comes before the
    // folder is created.
    EXPECT_FALSE(fs::exists(otherFolder));
    EXPECT_EQ(Write("too-big", folder, std::vector<std::uint8_t>(10'486'784, 'a')),
              SaveFileCodec::kNotEnoughSpace);
    EXPECT_FALSE(fs::exists(folder + SaveFileCodec::HashName("too-big" + kSuffix)));

    // The product stays in 64 bits: a huge free space does not wrap round to a refusal.
    eng::DiskUtilsNative::SetAvailableOverride(std::numeric_limits<std::int32_t>::max());
    // 2,147,483,647 * 1024 is about 2.2 * 10^12. Cut to 32 bits it would be -1024, less than the
    // size of any payload.
    EXPECT_EQ(Write("huge-volume", Bytes("{}")), SaveFileCodec::kWritten);
}

TEST_F(SaveFileCodecTest, FailingSpaceQueryRaisesToTheCallerAndWritesNothing) {
    // A query that fails is not the same as too little space: it raises instead of returning
    // kNotEnoughSpace.
    eng::DiskUtilsNative::SetFailure(true);
    EXPECT_THROW(Write("slot", Bytes("{}")), eng::IOException);
    EXPECT_FALSE(fs::exists(PathOf("slot")));
}

TEST_F(SaveFileCodecTest, OverwritingReplacesTheWholeFile) {
    ASSERT_EQ(Write("slot", std::vector<std::uint8_t>(50'000, 'z')), SaveFileCodec::kWritten);
    const auto before = ReadBytes(PathOf("slot")).size();
    ASSERT_EQ(Write("slot", Bytes("{\"short\":true}")), SaveFileCodec::kWritten);
    // The 14-byte text fits one cipher block, so the new file is 3 + 44 = 47 bytes. A leftover
    // tail of the longer file would break both the size and the Base64.
    EXPECT_LT(ReadBytes(PathOf("slot")).size(), before);
    EXPECT_EQ(ReadBack("slot"), "{\"short\":true}");
}

TEST_F(SaveFileCodecTest, FolderIsCreatedWhenMissingAndAnUncreatableFolderRaises) {
    const std::string folder = temp_.Folder() + "a/b/c/";
    // All three missing levels are created in one call.
    ASSERT_EQ(Write("deep", folder, Bytes("{}")), SaveFileCodec::kWritten);
    EXPECT_TRUE(fs::is_regular_file(folder + SaveFileCodec::HashName("deep" + kSuffix)));

    storage_test::WriteBytes(temp_.Path() / "blocker", Bytes("keep"));
    // A regular file stands in the folder's path. This raises, whereas a file that cannot be
    // written inside an existing folder gives kWriteFailed.
    EXPECT_THROW(Write("x", temp_.Folder() + "blocker/saves/", Bytes("{}")), eng::IOException);
    EXPECT_EQ(ReadBytes(temp_.Path() / "blocker"), Bytes("keep"));
}

// Tests run as root, which permissions do not stop; failures are made by the shape of the folder instead.
TEST_F(SaveFileCodecTest, WriteThatFailsPartWayLeavesThePreviousFileByteForByte) {
    ASSERT_EQ(Write("slot", Bytes("{\"gold\":100}")), SaveFileCodec::kWritten);
    const auto previous = ReadBytes(PathOf("slot"));

    // The temporary file cannot be created: a folder stands at its place.
    const fs::path tempPlace = PathOf("slot").string() + ".tmp";
    fs::create_directories(tempPlace / "inside");
    // The new content goes to the ".tmp" path first, so a failure there happens before the target
    // is touched.
    EXPECT_EQ(Write("slot", Bytes("{\"gold\":999999}")), SaveFileCodec::kWriteFailed);
    EXPECT_EQ(ReadBytes(PathOf("slot")), previous);
    EXPECT_EQ(ReadBack("slot"), "{\"gold\":100}");
    // Cleaning up after the failure must not remove something that was at the temporary path
    // before.
    EXPECT_TRUE(fs::is_directory(tempPlace / "inside"));

    // The failure is logged once. The line names the hashed file so that it can be found, and must
    // hold neither password nor salt.
    ASSERT_EQ(console().Count(eng::LogType::Error), 1u);
    const std::string line = console().entries().back().text;
    EXPECT_NE(line.find(SaveFileCodec::HashName("slot" + kSuffix)), std::string::npos) << line;
    EXPECT_EQ(line.find(StoredFileSecrets::Password()), std::string::npos);
    EXPECT_EQ(line.find(StoredFileSecrets::Salt()), std::string::npos);
}

TEST_F(SaveFileCodecTest, RenameThatFailsLeavesTheTargetAndNoTemporaryFile) {
    // A non-empty folder at the target: the temporary file is complete but cannot replace it.
    fs::create_directories(PathOf("slot") / "keep");
    EXPECT_EQ(Write("slot", Bytes("{}")), SaveFileCodec::kWriteFailed);
    EXPECT_TRUE(fs::is_directory(PathOf("slot") / "keep"));
    // After a failed rename the codec removes its own temporary file, so nothing is left beside
    // the target.
    EXPECT_FALSE(fs::exists(PathOf("slot").string() + ".tmp"));
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
}

TEST_F(SaveFileCodecTest, DeleteAnswersOneForGoneOrAbsentAndMinusOneOnErrors) {
    ASSERT_EQ(Write("slot", Bytes("{}")), SaveFileCodec::kWritten);
    EXPECT_EQ(SaveFileCodec::DeleteFile("slot", temp_.Folder(), kSuffix), SaveFileCodec::kDeleted);
    EXPECT_FALSE(fs::exists(PathOf("slot")));
    EXPECT_EQ(SaveFileCodec::DeleteFile("slot", temp_.Folder(), kSuffix), SaveFileCodec::kDeleted)
        << "a missing file in an existing folder counts as deleted";
    // The folder matters: a file missing from an existing folder counts as deleted, but a missing
    // folder is an error.
    EXPECT_EQ(SaveFileCodec::DeleteFile("slot", temp_.Folder() + "no-such-folder/", kSuffix),
              SaveFileCodec::kDeleteFailed);
    // A directory at the hashed path is not a save file, so it is refused and its content kept.
    fs::create_directories(PathOf("dir") / "keep");
    EXPECT_EQ(SaveFileCodec::DeleteFile("dir", temp_.Folder(), kSuffix), SaveFileCodec::kDeleteFailed);
    EXPECT_TRUE(fs::is_directory(PathOf("dir") / "keep"));
}

TEST_F(SaveFileCodecTest, DamagedTextRaisesTheDocumentedKinds) {
    // Leaves out the deflate step, so that chosen bytes pass Base64 and the cipher and reach
    // inflation unchanged except for the zero padding.
    const auto encipher = [](const std::vector<std::uint8_t>& bytes) {
        return game::Base64::Encode(game::FileCipher::Encrypt(bytes, StoredFileSecrets::Password(),
                                                              StoredFileSecrets::Salt(), 10, 256, 256));
    };
    // Each case gets one stage further: characters outside the alphabet, a length that is not a
    // multiple of 4, valid Base64 of 33 bytes that are not whole blocks, and whole blocks whose
    // content does not inflate.
    EXPECT_THROW(Decrypt("not base64!"), eng::FormatException);
    EXPECT_THROW(Decrypt("abc"), eng::FormatException);
    EXPECT_THROW(Decrypt(game::Base64::Encode(std::vector<std::uint8_t>(33, 1))),
                 game::CryptographicException);
    EXPECT_THROW(Decrypt(encipher({0xff, 0xff, 0xff, 0xff})), eng::IOException);

    // A flipped bit in the stored text or the wrong secrets never give back the saved text.
    const std::string text = "{\"slot\":1,\"gold\":12345,\"name\":\"Kestrel\"}";
    std::string stored = EncryptToText(Bytes(text));
    // Swaps one letter for another from the alphabet, so the text still decodes as Base64 and the
    // damage shows only in the later stages.
    stored[5] = stored[5] == 'A' ? 'B' : 'A';
    // Damage may end in an exception or in different text, and both are accepted. The fixed
    // "<error>" can never equal the saved text; an exception that is not an engine one still fails
    // the test.
    const auto readsBackAs = [](const std::function<std::string()>& read) -> std::string {
        try {
            return read();
        } catch (const eng::Exception&) {
            return "<error>";
        }
    };
    EXPECT_NE(readsBackAs([&] { return Decrypt(stored); }), text);
    const std::string good = EncryptToText(Bytes(text));
    // The undamaged text is used here, so the wrong password alone accounts for the result.
    EXPECT_NE(
        readsBackAs([&] { return SaveFileCodec::DecryptText(good, "wrong", StoredFileSecrets::Salt(), 10); }),
        text);
}

}  // namespace
