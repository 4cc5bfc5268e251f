#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "support/EngineTest.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class AssetStoreTest : public EngineTest {
protected:
    AssetStoreTest() : root(engine().persistentRoot() / "data"), store(root) {
        WriteFile(root / "master" / "item.csv", "\xEF\xBB\xBFid,name\n1,Herb Tonic\n");
        WriteFile(root / "notes.txt", "plain");
        WriteFile(engine().persistentRoot() / "secret.txt", "outside");
    }
    fs::path root;
    AssetStore store;
};

TEST_F(AssetStoreTest, TextHasTheByteOrderMarkStrippedAndBytesKeepIt) {
    TextAsset* asset = store.LoadText("master/item.csv");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text(), "id,name\n1,Herb Tonic\n");
    EXPECT_EQ(asset->bytes().size(), asset->text().size() + 3);
    EXPECT_EQ(asset->name(), "item");
    // Loaded once: the same object comes back.
    EXPECT_EQ(store.LoadText("master/item.csv"), asset);
}

TEST_F(AssetStoreTest, AnAddressMayLeaveOutTheExtension) {
    ASSERT_NE(store.LoadText("master/item"), nullptr);
    EXPECT_EQ(store.LoadText("notes")->text(), "plain");
    EXPECT_EQ(store.LoadText("master/none"), nullptr);
}

TEST_F(AssetStoreTest, NoAddressReachesOutsideTheDataFolder) {
    const std::string outside = (engine().persistentRoot() / "secret.txt").string();
    for (const std::string& address : {std::string("../secret.txt"), std::string("master/../../secret"),
                                       outside, std::string(""), std::string("master/\0x", 9)}) {
        EXPECT_FALSE(store.Exists(address)) << address;
        EXPECT_EQ(store.LoadText(address), nullptr) << address;
    }
    fs::create_symlink(engine().persistentRoot() / "secret.txt", root / "link.txt");
    EXPECT_EQ(store.LoadText("link.txt"), nullptr);
    // A link that stays inside the folder is fine.
    fs::create_symlink(root / "notes.txt", root / "alias.txt");
    ASSERT_NE(store.LoadText("alias.txt"), nullptr);
}

TEST_F(AssetStoreTest, ReleasedAssetsReadAsNullAndReloadFromDisk) {
    Ref<TextAsset> first = store.LoadText("notes");
    store.Release("notes");
    EXPECT_FALSE(first);
    WriteFile(root / "notes.txt", "changed");
    EXPECT_EQ(store.LoadText("notes")->text(), "changed");
}

}  // namespace
