/*
 * Tests a list that stands in front of the loader and hands out assets only for the types, groups
 * and names it was built with. A read is checked against the catalogue that belongs to its type
 * and then passed on to the loader, and the texts of the warnings show which of the two turned it
 * down. LoadAll goes the other way and feeds the listed names to the loader. The last test covers
 * a separate holder that reads the typed result of a single load handle.
 */
#include "game/system/assets/AssetNameList.h"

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

using game::AssetNameCatalogue;

// Lists two master tables as text assets and, in its second catalogue, one name as a game object.
class TestNameList final : public game::AssetNameList<eng::TextAsset, eng::GameObject> {
public:
    TestNameList() {
        // The group "empty" is listed without names, which keeps the case of a group with nothing
        // in it present in the data.
        firstCatalogue_ = std::make_unique<AssetNameCatalogue>(
            AssetNameCatalogue{{"master", {"item", "enemy"}}, {"empty", {}}});
        secondCatalogue_ = std::make_unique<AssetNameCatalogue>(AssetNameCatalogue{{"master", {"content"}}});
    }
};

// One catalogue of text assets, with a name the registry does not know between two it does.
class TextNameList final : public game::AssetNameList<eng::TextAsset> {
public:
    explicit TextNameList(AssetNameCatalogue catalogue) {
        firstCatalogue_ = std::make_unique<AssetNameCatalogue>(std::move(catalogue));
    }
};

// The registry knows all three names, so a refusal of "item" or "content" comes from the
// catalogues and not from a missing address.
class AssetNameListTest : public EngineTest {
protected:
    AssetNameListTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"},
                                                    {"key": "content", "value": "master/content"}]}}]})"));
    }
    game::AssetLoader* loader;
    TestNameList list;
};

// The checks run in a fixed order: type, group, name, and only then the loader. Each read fails
// one step later than the one before, and the warning tells how far it came.
TEST_F(AssetNameListTest, OnlyListedPairsOfAnAcceptedTypeReachTheLoader) {
    console().Clear();
    // The type has to be one of the listed ones exactly. Object is refused although a text asset
    // can be read as one.
    EXPECT_EQ(list.Get<eng::Object>("master", "item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "hands out no assets of type Object"), 1u);
    EXPECT_EQ(list.Get<eng::TextAsset>("maps", "item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no list for the group maps"), 1u);
    EXPECT_EQ(list.Get<eng::TextAsset>("master", "Item"), nullptr);  // names compare exactly
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the group master does not list Item"), 1u);
    // None of the three refusals may reach the loader, which would have added a warning of its
    // own.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "AssetLoader"), 0u);

    // Listed but not loaded: the loader's warning, not the list's.
    console().Clear();
    EXPECT_EQ(list.Get<eng::TextAsset>("master", "item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "is not loaded"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "AssetNameList"), 0u);

    // The second type goes to the second catalogue, which does not list "item".
    console().Clear();
    EXPECT_EQ(list.Get<eng::GameObject>("master", "item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "does not list item"), 1u);
    EXPECT_EQ(list.Get<eng::GameObject>("master", "content"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'master/content' is not loaded"), 1u);

    // A missing catalogue is a programming error and throws, unlike a group or name that is merely
    // not listed, which warns and answers null.
    EXPECT_THROW(TestNameList::GetListed<eng::TextAsset>(nullptr, "master", "item"),
                 eng::NullReferenceException);
}

TEST_F(AssetNameListTest, LoadAllLoadsEveryListedNameAndSkipsTheUnknownOnes) {
    // The unregistered name stands in the middle on purpose: if LoadAll stopped at the first miss,
    // "enemy" would never start loading.
    const TextNameList texts(AssetNameCatalogue{{"master", {"item", "ghost", "enemy"}}, {"empty", {}}});
    console().Clear();
    texts.LoadAll();
    EXPECT_TRUE(loader->IsLoading("master/item"));
    EXPECT_TRUE(loader->IsLoading("master/enemy"));
    EXPECT_FALSE(loader->IsLoading("master/content"));
    // One miss makes two error entries, the same pair AssetLoaderTest counts for a loud
    // TryLoadByName.
    EXPECT_EQ(console().Count(eng::LogType::Error, "ghost"), 2u);  // the loader's own report
    // Waits for the last listed name only. "item" was requested before it, and the null check
    // below would catch it if it were not ready.
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/enemy"); }, 10));
    eng::TextAsset* item = texts.Get<eng::TextAsset>("master", "item");
    ASSERT_NE(item, nullptr);
    // The unchecked read is static and consults no catalogue; for a listed, loaded name both ways
    // lead to the same object.
    EXPECT_EQ(TextNameList::GetUnchecked<eng::TextAsset>("master", "item"), item);

    const TextNameList empty(AssetNameCatalogue{});
    empty.LoadAll();
    EXPECT_FALSE(loader->IsLoading("master/content"));
    EXPECT_FALSE(loader->IsLoaded("master/content"));
}

TEST_F(AssetNameListTest, AHandleHolderReadsTheTypedResultOfItsLoad) {
    auto load = eng::Addressables::LoadAssetAsync("master/item");
    const game::LoadHandleHolder holder(load);
    // Null here means "not yet". The holder can be asked at any time while the handle is valid,
    // without waiting for the load first.
    EXPECT_EQ(holder.GetResult<eng::TextAsset>(), nullptr);  // not finished

    ASSERT_TRUE(host.RunUntil([&] { return load->isDone(); }, 10));
    eng::TextAsset* asset = holder.GetResult<eng::TextAsset>();
    ASSERT_NE(asset, nullptr);
    // Reading the result as a base type is fine, while the unrelated type on the next line throws
    // instead of answering null, so that null keeps its one meaning of unfinished.
    EXPECT_EQ(holder.GetResult<eng::Object>(), asset);
    EXPECT_THROW(holder.GetResult<eng::GameObject>(), eng::InvalidCastException);

    // The holder does not keep the load alive. Once the owner lets go, asking for the result is an
    // error, even though the load had finished.
    load.reset();  // let go of by its owner: the handle is no longer valid
    EXPECT_THROW(holder.GetResult<eng::TextAsset>(), eng::InvalidOperationException);
}

}  // namespace
