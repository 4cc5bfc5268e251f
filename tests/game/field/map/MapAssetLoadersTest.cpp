/*
 * Checks three helpers that load field map assets through the asset loader: one for a prefab with
 * its companion text, one for a group of requests, and one that reads a map JSON. The fixture
 * registers group and name pairs with their addresses, and the tests start a load, run frames
 * until it ends, then look at its state. Releasing matters as much as loading here, since it must
 * unload the assets and return the helper to rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "game/data/master/ContentRecord.h"
#include "game/field/map/AssetPairLoader.h"
#include "game/field/map/AssetRequestGroup.h"
#include "game/field/map/MapJsonLoader.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::AssetPairLoader;
using game::MapJsonLoader;

// "LanternFx" holds a prefab and its companion text; "maps_test" a map JSON of the sample and a name whose
// address has no file.
class MapAssetLoadersTest : public EngineTest {
protected:
    // The prefab's recipe is empty, as the tests need only something that loads. The store is
    // filled completely before it is handed over by move, and must not be touched through it
    // afterwards.
    MapAssetLoadersTest() {
        eng::PrefabCatalog::Register("field/test/lantern_fx", [](eng::GameObject*) {});
        auto store = std::make_unique<game::RegistryStore>();
        auto& pair = store->AddGroup("LanternFx");
        pair.Add("lanternfx", "field/test/lantern_fx");
        pair.Add(AssetPairLoader::kCompanionName, "maps/mistwood_road/collision");
        auto& maps = store->AddGroup("maps_test");
        maps.Add("collision", "maps/mistwood_road/collision");
        maps.Add("missing", "maps/nowhere/collision");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    }

    template <class Done>
    bool RunUntil(Done done) {
        // Gives up after 60 frames and answers false, so callers assert on the result instead of
        // hanging.
        return host.RunUntil(done, 60);
    }
};

TEST_F(MapAssetLoadersTest, APairLoadsByTheRecordsLowerCaseNameAndReleasesToIdle) {
    AssetPairLoader loader;
    EXPECT_FALSE(loader.IsLoaded()) << "idle";
    // The record spells the name "LanternFx". The group keeps that spelling while the prefab is
    // asked for as "lanternfx", the form under which the fixture registered it.
    const auto record = game::ContentRecord().CreateFromLine("1,LanternFx,b,c,0,0,0");
    loader.LoadForRecord(*record);
    std::vector<std::string> first;
    loader.ReadFirstRequest([&](const std::string& group, const std::string& name) {
        first = {group, name};
    });
    EXPECT_EQ(first, (std::vector<std::string>{"LanternFx", "lanternfx"}));
    EXPECT_EQ(loader.GetState(), AssetPairLoader::kLoading);
    // The call that sees both requests finished moves to loaded and still answers false.
    ASSERT_TRUE(RunUntil([&] {
        // This query also drives the loader, because the state moves on inside it. It has to come
        // before the state is read, or the change would be seen one frame later.
        EXPECT_FALSE(loader.IsLoaded());
        return loader.GetState() == AssetPairLoader::kLoaded;
    }));
    EXPECT_TRUE(loader.IsLoaded()) << "the call after the one that saw both arrive";
    EXPECT_NE(AssetPairLoader::GetCompanion("LanternFx"), nullptr);

    loader.Release();
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_EQ(loader.GetState(), AssetPairLoader::kIdle);
    EXPECT_EQ(AssetPairLoader::GetCompanion("LanternFx"), nullptr) << "released";
    // The variable still holds the names from the first read, so the empty strings show that the
    // callback was called and the old request forgotten.
    loader.ReadFirstRequest([&](const std::string& group, const std::string& name) {
        first = {group, name};
    });
    EXPECT_EQ(first, (std::vector<std::string>{"", ""}));
}

TEST_F(MapAssetLoadersTest, AGroupIsDoneWhenEveryRequestIsAndAfterItsRelease) {
    game::AssetRequestGroup group;
    // With no requests there is nothing to wait for, so an empty group counts as done.
    EXPECT_TRUE(group.IsAllDone());
    auto request = std::make_shared<game::AssetLoadRequest>();
    request->Start<eng::TextAsset>("maps_test", "collision", false);
    group.AddRequest(request);
    EXPECT_FALSE(group.IsAllDone());
    ASSERT_TRUE(RunUntil([&] { return group.IsAllDone(); }));
    // The request has gone through the shared loader, so the text can be found there by group and
    // name. After the group's release the same question is answered with no.
    EXPECT_TRUE(game::AssetLoader::Instance()->IsLoadedByName("maps_test", "collision"));
    group.Release();
    EXPECT_TRUE(group.IsAllDone());
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_FALSE(game::AssetLoader::Instance()->IsLoadedByName("maps_test", "collision"));
}

TEST_F(MapAssetLoadersTest, TheMapJsonIsReadOnArrivalOrAtOnceWhenLoaded) {
    MapJsonLoader loader;
    // The result object is returned at once and filled later; its data must not be read before the
    // loader is done.
    auto load = loader.Load("maps_test", "collision");
    EXPECT_EQ(loader.GetState(), MapJsonLoader::kLoading);
    EXPECT_EQ(loader.RequestCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return loader.IsDone(); }));
    ASSERT_TRUE(load->data.has_value());
    ASSERT_EQ(load->data->layers.size(), 1u);
    EXPECT_EQ(load->data->layers[0].width, 40);

    // The text is loaded now: a second loader reads it during Load, with no request.
    MapJsonLoader cached;
    auto again = cached.Load("maps_test", "collision");
    EXPECT_EQ(cached.GetState(), MapJsonLoader::kDone);
    EXPECT_EQ(cached.RequestCount(), 0u);
    EXPECT_TRUE(again->data.has_value());
    // Release comes last because the second loader depends on the text being loaded already. It
    // drops the loader's current load, while the test's own pointer stays valid.
    loader.Release();
    EXPECT_EQ(loader.GetCurrentLoad(), nullptr);
}

TEST_F(MapAssetLoadersTest, AMissingMapJsonEndsTheLoaderFailed) {
    MapJsonLoader loader;
    // The name is registered, so it resolves to an address. The failure comes from loading the
    // file, not from the lookup.
    loader.Load("maps_test", "missing");
    // Waiting for either outcome ends the loop as soon as the loader settles, and the next line
    // then tells which one it was.
    ASSERT_TRUE(RunUntil([&] { return loader.IsDone() || loader.IsFailed(); }));
    EXPECT_TRUE(loader.IsFailed());
    EXPECT_NE(loader.GetError().find("'missing'"), std::string::npos) << loader.GetError();
    EXPECT_NE(loader.GetError().find("MapJsonLoader"), std::string::npos);
    EXPECT_GE(console().Count(eng::LogType::Error), 1u);
}

}  // namespace
