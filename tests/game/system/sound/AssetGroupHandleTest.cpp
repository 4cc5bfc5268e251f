/*
 * Drives an asset group handle and a request batch against a loader component, with a small table
 * parsed from text as the registry's store. The fixture creates the loader and replaces the store
 * of the shared registry, so that the group "tables" resolves before a test asks for it. Loading
 * goes on only while the host runs, which is why the tests poll for its end.
 */
#include "game/system/sound/AssetGroupHandle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "support/EngineTest.h"

namespace {

using game::AssetGroupHandle;
using game::AssetRequestBatch;

class AssetGroupHandleTest : public EngineTest {
protected:
    AssetGroupHandleTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "tables", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}}]})"));
    }
    game::AssetLoader* loader;
};

TEST_F(AssetGroupHandleTest, IsLoadedKeepsAskingTheLoaderAndTheFlagOnlyRemembers) {
    AssetGroupHandle handle;
    handle.Load("tables");
    EXPECT_EQ(handle.GetGroupName(), "tables");
    EXPECT_FALSE(handle.IsLoaded());
    ASSERT_TRUE(host.RunUntil([&] { return handle.IsLoaded(); }, 5));
    EXPECT_TRUE(handle.WasLoaded());
    handle.Unload();
    // The loader is asked by address: "item" in group "tables" stands for "master/item" in the
    // fixture's table.
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(handle.IsLoaded()) << "the loader's answer, not the remembered flag";
    EXPECT_TRUE(handle.WasLoaded());
}

TEST_F(AssetGroupHandleTest, ABatchIsDoneWhenEveryRequestIsAndAnEmptyOneAtTheFirstPoll) {
    AssetRequestBatch empty;
    empty.AddRequests({});
    EXPECT_TRUE(empty.IsDone());

    AssetRequestBatch batch;
    batch.AddRequests({{"tables", {"item", "enemy"}}});
    // One group with two names makes two requests, so the batch counts names and not groups.
    ASSERT_EQ(batch.requests.size(), 2u);
    EXPECT_FALSE(batch.IsDone());
    ASSERT_TRUE(host.RunUntil([&] { return batch.IsDone(); }, 10));
    EXPECT_TRUE(batch.done);
    batch.Release();
    EXPECT_TRUE(batch.requests.empty());
    EXPECT_TRUE(batch.IsDone());
}

}  // namespace
