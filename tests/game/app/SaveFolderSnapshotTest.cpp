/*
 * Changes real files in a temporary folder and checks that a snapshot taken earlier names the
 * differences and undoes them. The snapshot is taken first, the files are changed through the
 * fixture's helpers, and the snapshot is then asked what changed and told to restore. A separate
 * test covers the static naming of stored files, which needs no folder contents.
 */
#include "game/app/SaveFolderSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/system/storage/SaveFileCodec.h"
#include "support/TempFolder.h"

namespace {

using game::SaveFolderSnapshot;

class SaveFolderSnapshotTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before a snapshot can look at it.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Must stay declared before the path below, which is initialised from it.
    testing_support::TempFolder temp{"kestrel-snapshot"};
    std::filesystem::path folder = temp.Path();
};

TEST_F(SaveFolderSnapshotTest, RestorePutsBackChangedFilesAndRemovesNewOnes) {
    Write("a", "good save");
    Write("b", "kept");
    const SaveFolderSnapshot before(folder);
    EXPECT_TRUE(before.Changed().empty());

    Write("a", "half a save");
    Write("c", "new");
    // "b" was not touched and is left out; the changed "a" and the new "c" are both listed.
    EXPECT_EQ(before.Changed(), (std::vector<std::string>{"a", "c"}));
    // The count covers both kinds of work: "a" written back and "c" removed make 2.
    EXPECT_EQ(before.Restore(), 2u);
    EXPECT_EQ(Read("a"), "good save");
    EXPECT_EQ(Read("b"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder / "c"));
    EXPECT_TRUE(before.Changed().empty());
    // No file under this name may stay beside the restored one.
    EXPECT_FALSE(std::filesystem::exists(folder / "a.restore"));

    // A folder that did not exist holds nothing; what appears in it later is new.
    const SaveFolderSnapshot missing(folder / "later");
    // Created only after the snapshot was taken, so the snapshot saw no folder at all.
    std::filesystem::create_directories(folder / "later");
    std::ofstream(folder / "later" / "slot") << "x";
    EXPECT_EQ(missing.Changed(), std::vector<std::string>{"slot"});
}

TEST_F(SaveFolderSnapshotTest, StoredFilesAreDescribedByWhatTheyHold) {
    using game::SaveFileCodec;
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("slot1.ksav")), "slot 1");
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("slot22.ksav")), "slot 22");
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("slotindex.ksav")), "the slot index");
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("system.ksav")), "the system data");
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("system.previous.ksav")),
              "the previous copy of the system data");
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("options.ksav")), "the options");
    // Slot 22 above has a description and slot 23 has none. A name that is not recognised gives an
    // empty string, as the plain file name below does too.
    EXPECT_EQ(SaveFolderSnapshot::Describe(SaveFileCodec::HashName("slot23.ksav")), "");
    EXPECT_EQ(SaveFolderSnapshot::Describe("prefs.json"), "");
}

}  // namespace
