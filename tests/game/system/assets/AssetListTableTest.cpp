/*
 * Follows a request for a listed asset through its gates: the type must be served, the group and
 * name must be listed, the registry must know the pair, and the loader must have finished loading
 * it. Log counts tell which gate refused, since a refused request returns null in every case here.
 * Other tests load and unload whole lists against the real loader, and read a load's result
 * through a handle holder.
 */
#include "game/system/assets/AssetListTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/LoadHandleHolder.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::AssetListTable;
using game::AssetNameCatalogue;

// Lists one name as a prefab; the text lists of the tests are walked with the table's static walks.
class TestTable final : public AssetListTable {
public:
    TestTable() : AssetListTable("Test table: ") {
        // Only "content" is listed, so GetPrefab refuses "item" even though the registry below
        // knows it.
        prefabLists_ = AssetNameCatalogue{{"master", {"content"}}};
    }
};

class AssetListTableTest : public EngineTest {
protected:
    AssetListTableTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // The registry maps a group and a key to an address: "master" with "item" gives
        // "master/item", the name under which the loader tracks the load.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"},
                                                    {"key": "content", "value": "master/content"}]}}]})"));
    }
    game::AssetLoader* loader;
    TestTable table;
    // The group without names makes the list walks pass over an empty list; it must not stop
    // AreListsLoaded from returning true.
    const AssetNameCatalogue texts{{"master", {"item", "enemy"}}, {"empty", {}}};
};

TEST_F(AssetListTableTest, OnlyListedPairsOfAServedTypeReachTheLoader) {
    console().Clear();
    EXPECT_EQ(table.GetPrefab<eng::Object>("master", "content"), nullptr);
    // The pair is listed, so it is the requested type alone that is refused here.
    EXPECT_EQ(console().Count(eng::LogType::Error, "Test table: no assets of type Object"), 1u);
    const std::string prefix = "Test table: ";
    EXPECT_EQ(AssetListTable::GetFromLists<eng::TextAsset>(texts, "maps", "item", prefix), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no list for the group maps"), 1u);
    EXPECT_EQ(AssetListTable::GetFromLists<eng::TextAsset>(texts, "master", "Item", prefix),
              nullptr);  // names compare exactly
    EXPECT_EQ(console().Count(eng::LogType::Error, "the group master does not list Item"), 1u);
    // The loader warns when asked for something not loaded, so zero warnings show that all three
    // requests above stopped before reaching it.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "AssetLoader"), 0u);

    // Listed but not loaded: the loader's warning, not the table's.
    console().Clear();
    EXPECT_EQ(AssetListTable::GetFromLists<eng::TextAsset>(texts, "master", "item", prefix), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "is not loaded"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // The prefab list does not list "item"; it lists "content", which is not loaded.
    console().Clear();
    EXPECT_EQ(table.GetPrefab<eng::GameObject>("master", "item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "does not list item"), 1u);
    EXPECT_EQ(table.GetPrefab<eng::GameObject>("master", "content"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'master/content' is not loaded"), 1u);
}

TEST_F(AssetListTableTest, LoadListsLoadsEveryListedNameAndSkipsTheUnknownOnes) {
    const AssetNameCatalogue withGhost{{"master", {"item", "ghost", "enemy"}}, {"empty", {}}};
    console().Clear();
    AssetListTable::LoadLists<eng::TextAsset>(withGhost);
    EXPECT_TRUE(loader->IsLoading("master/item"));
    EXPECT_TRUE(loader->IsLoading("master/enemy"));
    EXPECT_FALSE(loader->IsLoading("master/content"));
    EXPECT_EQ(console().Count(eng::LogType::Error, "ghost"), 2u);  // the loader's own report
    // "item" comes first in the list but is still loading, which does not count as failed; "ghost"
    // does, and is reported as group and name joined by a slash.
    EXPECT_EQ(AssetListTable::FirstFailed(withGhost), "master/ghost");
    // Waits for "enemy" only, yet the next check also needs "item" to be loaded by then.
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/enemy"); }, 10));
    EXPECT_TRUE(AssetListTable::AreListsLoaded(texts));
    EXPECT_FALSE(AssetListTable::AreListsLoaded(withGhost));  // a pair the registry lacks is never loaded
    eng::TextAsset* item = AssetListTable::GetFromLists<eng::TextAsset>(texts, "master", "item", "");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(AssetListTable::GetDirectAsset<eng::TextAsset>("master", "item"), item);

    // An empty catalogue must load nothing, not everything the registry knows: "content" is
    // registered but stays untouched.
    AssetListTable::LoadLists<eng::TextAsset>(AssetNameCatalogue{});
    EXPECT_FALSE(loader->IsLoading("master/content"));
    EXPECT_FALSE(loader->IsLoaded("master/content"));

    // The list still holds "ghost", which was never loaded; unloading has to pass over it and
    // reach "enemy" behind it.
    AssetListTable::UnloadLists(withGhost);
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(loader->IsLoaded("master/enemy"));
}

TEST_F(AssetListTableTest, AHandleHolderReadsTheTypedResultOfItsLoad) {
    auto load = eng::Addressables::LoadAssetAsync("master/item");
    // The holder does not keep the load alive. The owner's pointer must outlast its use, as the
    // reset at the end of this test shows.
    const game::LoadHandleHolder holder(load);
    EXPECT_EQ(holder.GetResult<eng::TextAsset>(), nullptr);  // not finished

    ASSERT_TRUE(host.RunUntil([&] { return load->isDone(); }, 10));
    eng::TextAsset* asset = holder.GetResult<eng::TextAsset>();
    ASSERT_NE(asset, nullptr);
    // Reading the result as a base type gives the same object, while an unrelated type throws.
    // Null is thus kept for a load that has not finished, and a wrong type cannot pass for one.
    EXPECT_EQ(holder.GetResult<eng::Object>(), asset);
    EXPECT_THROW(holder.GetResult<eng::GameObject>(), eng::InvalidCastException);

    load.reset();  // let go of by its owner: the handle is no longer valid
    EXPECT_THROW(holder.GetResult<eng::TextAsset>(), eng::InvalidOperationException);
}

}  // namespace
