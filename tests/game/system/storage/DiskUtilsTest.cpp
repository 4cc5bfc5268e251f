/*
 * Checks the disk helpers against real files in a temporary folder that is the working directory
 * during each test. Saving is tested by reading the bytes back, for byte vectors, for types that
 * turn themselves into bytes and for text. The remaining tests cover failing folders, deletion and
 * the space queries, where the native helper can be given a fixed answer.
 */
#include "game/system/storage/DiskUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "game/system/storage/StorageTestSupport.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::DiskUtils;
using storage_test::Bytes;
using storage_test::ReadBytes;

// Smallest type that can be saved as an object: ToBytes is all it offers. The fixed second byte
// shows that the stored bytes came from ToBytes; DiskRecord{7} gives 7, 0xAB.
struct DiskRecord {
    int value;
    std::vector<std::uint8_t> ToBytes() const { return {static_cast<std::uint8_t>(value), 0xAB}; }
};

// Checked at compile time: numbers and strings are not accepted as objects, so text has to go
// through SaveText.
static_assert(game::ByteSerialisable<DiskRecord>);
static_assert(!game::ByteSerialisable<int>);
static_assert(!game::ByteSerialisable<std::string>);

// Runs each test inside its own temp folder, so relative paths land there.
class DiskUtilsTest : public EngineTest {
protected:
    void SetUp() override {
        oldCwd_ = fs::current_path();
        fs::current_path(temp_.Path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time temp_ goes.
    void TearDown() override { fs::current_path(oldCwd_); }
    storage_test::TempFolder temp_;
    fs::path oldCwd_;
};

// "a/b/c.bin" splits into folder "a/b" and name "c.bin", and the missing folders are created.
// Without a slash the file lands in the working directory.
TEST_F(DiskUtilsTest, SaveObjectSplitsThePathAtItsFinalSlash) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
    DiskUtils::SaveObject(bytes, "a/b/c.bin");
    EXPECT_EQ(ReadBytes("a/b/c.bin"), bytes);
    DiskUtils::SaveObject(bytes, "c.bin");
    EXPECT_EQ(ReadBytes(temp_.Path() / "c.bin"), bytes);
    DiskUtils::SaveObject(DiskRecord{7}, "rec/r.bin");
    EXPECT_EQ(ReadBytes("rec/r.bin"), (std::vector<std::uint8_t>{7, 0xAB}));
}

// An empty folder must add no slash: "" and "z" give "z" in the working directory, not "/z" at the
// root.
TEST_F(DiskUtilsTest, SaveTextJoinsFolderAndNameWithOneSlash) {
    const std::pair<std::string, std::string> cases[] = {{"save", "x"}, {"save/", "y"}, {"", "z"}};
    for (const auto& [folder, name] : cases)
        DiskUtils::SaveText("text of " + name, folder, name);
    EXPECT_EQ(ReadBytes("save/x"), Bytes("text of x"));
    EXPECT_EQ(ReadBytes("save/y"), Bytes("text of y"));
    EXPECT_EQ(ReadBytes("z"), Bytes("text of z"));

    // Replacing a longer file leaves nothing of it; the text is written without a byte-order mark.
    DiskUtils::SaveText("a much longer first text", "deep/er/t.txt");
    DiskUtils::SaveText("\xc3\xa9", "deep/er/t.txt");
    EXPECT_EQ(ReadBytes("deep/er/t.txt"), (std::vector<std::uint8_t>{0xc3, 0xa9}));
}

// A regular file stands where the folder should be. Both save calls must raise and leave that file
// as it was.
TEST_F(DiskUtilsTest, FolderThatCannotBeCreatedRaisesToTheCaller) {
    storage_test::WriteBytes("blocker", Bytes("keep"));
    EXPECT_THROW(DiskUtils::SaveText("t", "blocker/sub/", "f"), eng::IOException);
    EXPECT_THROW(DiskUtils::SaveObject(Bytes("b"), "blocker", "f"), eng::IOException);
    EXPECT_EQ(ReadBytes("blocker"), Bytes("keep"));
}

TEST_F(DiskUtilsTest, ObjectToBytesOfAByteVectorIsThatVector) {
    const std::vector<std::uint8_t> bytes = {9, 8, 7};
    // Comparing addresses shows that a byte vector is passed through without a copy, so the result
    // lives only as long as the argument. A DiskRecord has to build a new vector.
    EXPECT_EQ(&DiskUtils::ObjectToBytes(bytes), &bytes);
    EXPECT_EQ(DiskUtils::ObjectToBytes(DiskRecord{3}), (std::vector<std::uint8_t>{3, 0xAB}));
}

// A missing file or a missing parent folder is no error, and a directory is left in place with its
// content.
TEST_F(DiskUtilsTest, DeleteFileRemovesFilesOnly) {
    storage_test::WriteBytes("f.bin", Bytes("x"));
    DiskUtils::DeleteFile("f.bin");
    EXPECT_FALSE(fs::exists("f.bin"));
    EXPECT_NO_THROW(DiskUtils::DeleteFile("f.bin"));
    EXPECT_NO_THROW(DiskUtils::DeleteFile("missing/folder/f.bin"));
    fs::create_directories("dir/inside");
    DiskUtils::DeleteFile("dir");
    EXPECT_TRUE(fs::exists("dir/inside"));
}

TEST_F(DiskUtilsTest, SpaceQueriesGoToTheNativeHelperForTheGivenPath) {
    eng::DiskUtilsNative::SetAvailableOverride(42);
    EXPECT_EQ(DiskUtils::CheckAvailableSpace("saves/"), 42);
    EXPECT_EQ(eng::DiskUtilsNative::LastQueriedPath(), "saves/");
    EXPECT_GT(DiskUtils::CheckTotalSpace("."), 0);
    EXPECT_LE(DiskUtils::CheckBusySpace("."), DiskUtils::CheckTotalSpace("."));
    EXPECT_EQ(DiskUtils::GetDriveNames(), std::vector<std::string>{"/"});
}

}  // namespace
