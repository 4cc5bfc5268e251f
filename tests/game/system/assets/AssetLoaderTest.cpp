/*
 * Drives the asset loader against a small registry that maps a group and a name to an address,
 * stepping engine frames by hand to see when loads start, finish and go away. A typical test asks
 * for an address or a registered name, runs frames until the loader reports it, and then reads the
 * asset, the console or the asset system's reference count. Requests, handles and the handle cache
 * are not passed a loader: they reach the one the fixture created, so it has to exist before they
 * are used. The object registry is shared as well, and one test swaps it while requests are under
 * way.
 */
#include "game/system/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetHandle.h"
#include "game/system/assets/AssetHandleCache.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::AssetLoader;
using game::AssetLoadRequest;

// The groups "master" and "tables" both give "item" the address master/item, so a test can reach
// one load by two routes. Conditions on loaded state are therefore written in addresses, while
// requests and handles speak of groups and names.
class AssetLoaderTest : public EngineTest {
protected:
    AssetLoaderTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<AssetLoader>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "ghost", "value": "master/ghost"}]}},
            {"key": "tables", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}},
            {"key": "scene", "value": {"entries": [{"key": "town", "value": "scenes/town"}]}}]})"));
    }
    // Not owned: the component lives and dies with its game object. Once that object is destroyed
    // the pointer must not be followed, so the test that does so asks the static HasInstance
    // instead.
    AssetLoader* loader;
};

// Walks one address through its states: loading and not loaded, then loaded and not loading, then
// neither after the unload.
TEST_F(AssetLoaderTest, AnAssetArrivesOnALaterFrameAndIsLoadedOnce) {
    loader->LoadAs<eng::TextAsset>("master/item");
    EXPECT_TRUE(loader->IsLoading("master/item"));
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    loader->LoadAs<eng::TextAsset>("master/item");  // already loading: no second load
    // Loading needs frames to pass, so the test steps them until the condition holds. The bound of
    // 5 makes a load that never ends fail the test instead of hanging it.
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    EXPECT_FALSE(loader->IsLoading("master/item"));
    eng::TextAsset* asset = loader->Get<eng::TextAsset>("master/item");
    ASSERT_NE(asset, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 if the text begins with "id,", npos otherwise.
    EXPECT_EQ(asset->text().rfind("id,", 0), 0u);
    EXPECT_EQ(loader->GetByName<eng::TextAsset>("master", "item"), asset);
    EXPECT_TRUE(loader->IsLoadedByName("master", "item"));
    loader->LoadAs<eng::TextAsset>("master/item");  // loaded: nothing happens
    EXPECT_FALSE(loader->IsLoading("master/item"));

    // By name, the unload resolves to the same address the load was started with. It destroys the
    // asset, so the pointer taken earlier is from here on only good for asking whether it is
    // alive.
    loader->UnloadByName("master", "item");
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(eng::Alive(asset));
}

// A failed read is an ordinary answer with a warning, except for one case: a name missing from a
// group that exists is thrown as an error.
TEST_F(AssetLoaderTest, GetWarnsAndAnswersNoneForWhatIsNotThereOrOfAnotherType) {
    console().Clear();
    EXPECT_EQ(loader->Get<eng::TextAsset>("master/item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'master/item' is not loaded"), 1u);
    // A group the registry does not have: the one warning names the name and the group.
    EXPECT_EQ(loader->GetByName<eng::TextAsset>("maps", "town"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "'town' of group 'maps' is not loaded: the registry has no group 'maps'"),
              1u);
    // An unknown group yields no address. A second warning about '' would mean the lookup went on
    // with an empty one after the group had already been reported.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'' is not loaded"), 0u);
    EXPECT_THROW(loader->GetByName<eng::TextAsset>("master", "nothing"), game::FileNotFoundException);

    loader->LoadAs<eng::TextAsset>("master/item");
    // A load becomes visible on the second frame, as
    // AFinishedLoadIsVisibleOneUpdateAfterTheAssetSystemFinishedIt shows, so three frames leave
    // one to spare.
    host.RunFrames(3);
    console().Clear();
    // The address is loaded, but as a text. The typed read answers null rather than handing out a
    // pointer of the wrong type, and the warning names the type that is really there.
    EXPECT_EQ(loader->Get<eng::GameObject>("master/item"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "[General] AssetLoader: the asset at 'master/item' is a TextAsset"),
              1u);
}

// The last argument decides only whether a miss is logged; the answer is false either way.
TEST_F(AssetLoaderTest, TryLoadByNameIsQuietOnlyWhenAskedAndRefusesUnknownTypes) {
    console().Clear();
    EXPECT_FALSE(loader->TryLoadByName<eng::TextAsset>("master", "nothing", true));
    EXPECT_TRUE(console().entries().empty());
    EXPECT_FALSE(loader->TryLoadByName<eng::TextAsset>("master", "nothing", false));
    // One loud miss writes two error entries, and both carry the channel and the missing name. The
    // quiet miss before it added none, so the total is exactly 2.
    EXPECT_EQ(console().Count(eng::LogType::Error, "[General]"), 2u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "nothing"), 2u);

    // True means the load was started, not that it is done: the address is still loading on the
    // next line.
    EXPECT_TRUE(loader->TryLoadByName<eng::TextAsset>("master", "item", false));
    EXPECT_TRUE(loader->IsLoading("master/item"));

    // The exception is caught by hand because its text is checked too; EXPECT_THROW would look at
    // the type alone. Without the ADD_FAILURE a call that throws nothing would pass unnoticed.
    try {
        loader->LoadAs<eng::Mesh>("master/other");
        ADD_FAILURE() << "an unsupported type was loaded";
    } catch (const eng::NotSupportedException& e) {
        EXPECT_NE(std::string(e.what()).find("Mesh"), std::string::npos) << e.what();
    }
    // The type has to be refused before the address is marked as loading. A mark left behind would
    // turn later requests for that address into no-ops.
    EXPECT_FALSE(loader->IsLoading("master/other"));
}

// A private copy of the sample data, which the test may add files to.
using AssetLoaderKindsTest = CopiedDataTest;

TEST_F(AssetLoaderKindsTest, PrefabsAndSpritesLoadLikeTextsAndGoBackToTheAssetSystemWhenUnloaded) {
    // The camera serves as a marker: finding it on the loaded prefab further down proves that this
    // builder made the object.
    eng::PrefabCatalog::Register("ui/cursor",
                                 [](eng::GameObject* root) { root->AddComponent<eng::Camera>(); });
    // The address is the path under the data root without ".sprite.json", so this file is loaded
    // as ui/icon.
    master_test::WriteFile(copy.root() / "ui" / "icon.sprite.json",
                           R"({"x":0,"y":0,"width":16,"height":16})");
    loader->LoadAs<eng::GameObject>("ui/cursor");
    loader->LoadAs<eng::Sprite>("ui/icon");
    ASSERT_TRUE(
        host.RunUntil([&] { return loader->IsLoaded("ui/cursor") && loader->IsLoaded("ui/icon"); }, 5));
    eng::GameObject* prefab = loader->Get<eng::GameObject>("ui/cursor");
    ASSERT_NE(prefab, nullptr);
    EXPECT_NE(prefab->GetComponent<eng::Camera>(), nullptr);
    ASSERT_NE(loader->Get<eng::Sprite>("ui/icon"), nullptr);
    EXPECT_EQ(loader->Get<eng::TextAsset>("ui/icon"), nullptr) << "a sprite is no text";

    // The reference does not keep the prefab alive. It turns false once the object is freed, which
    // makes the release observable without touching a dead pointer.
    const eng::Ref<eng::GameObject> kept = prefab;
    loader->Unload("ui/cursor");
    loader->Unload("ui/icon");
    // Each address was loaded once, so a single unload must bring its count from 1 to 0.
    EXPECT_EQ(eng::Addressables::ReferenceCount("ui/cursor"), 0);
    EXPECT_EQ(eng::Addressables::ReferenceCount("ui/icon"), 0);
    EXPECT_FALSE(kept) << "the last release frees the prefab";

    // An address that holds another kind fails its load, and the loader drops it with a warning.
    loader->LoadAs<eng::Sprite>("master/item");
    Frames(3);
    // After a failure neither flag is set. Code that waits for IsLoaded alone would wait for ever;
    // it also has to notice that the address is no longer loading.
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(loader->IsLoading("master/item"));
}

// While its game object is inactive the loader cannot begin a load, so it must forget the address
// at once. If the address stayed marked as loading, the second LoadAs below would be taken for a
// repeat and do nothing.
TEST_F(AssetLoaderTest, ALoadThatCannotStartIsDroppedWithAnError) {
    loader->gameObject()->SetActive(false);
    console().Clear();
    loader->LoadAs<eng::TextAsset>("master/item");
    EXPECT_FALSE(loader->IsLoading("master/item")) << "nothing would ever finish it";
    EXPECT_EQ(console().Count(eng::LogType::Error, "could not start loading 'master/item'"), 1u);
    loader->gameObject()->SetActive(true);
    loader->LoadAs<eng::TextAsset>("master/item");
    EXPECT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5))
        << "a later request loads it";
}

// Follows a request from idle through loading to finished and back to idle. It is never queued
// with the loader, so it moves on only when the test polls it.
TEST_F(AssetLoaderTest, ARequestFinishesOnceItsAssetIsLoadedCallingBackOnce) {
    AssetLoadRequest request;
    EXPECT_FALSE(request.Poll());  // idle
    EXPECT_FALSE(request.IsFinished());
    std::vector<std::string> loaded;
    request.onLoaded = [&](const std::string& group, const std::string& name) {
        loaded.push_back(group + "/" + name);
    };
    ASSERT_TRUE(request.Start<eng::TextAsset>("master", "item", false));
    EXPECT_EQ(request.state, AssetLoadRequest::kLoading);
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    // Finishing and answering true are two separate polls: this one sees the asset, calls back and
    // changes the state, and the next one reports it. A caller looping on Poll needs one more
    // round after the callback.
    EXPECT_FALSE(request.Poll()) << "the poll that finishes the request still answers false";
    EXPECT_TRUE(request.IsFinished());
    EXPECT_TRUE(request.Poll());
    // A single entry although Poll ran again after finishing: the callback belongs to the change
    // of state, not to the finished state.
    EXPECT_EQ(loaded, (std::vector<std::string>{"master/item"}));
    request.Reset();
    EXPECT_EQ(request.state, AssetLoadRequest::kIdle);
}

// Finished does not mean loaded. Start answers false, yet the request counts as finished so that
// an owner polling it goes on, and the callback stays silent because there is no asset to
// announce.
TEST_F(AssetLoaderTest, ARequestForAnUnknownNameIsFinishedAtOnceWithoutCallingBack) {
    AssetLoadRequest request;
    bool called = false;
    request.onLoaded = [&](const std::string&, const std::string&) { called = true; };
    EXPECT_FALSE(request.Start<eng::TextAsset>("master", "nothing", true));
    EXPECT_TRUE(request.IsFinished());
    EXPECT_TRUE(request.Poll());
    EXPECT_FALSE(called);
}

// A group the registry does not hold could never load; the request ends at Start instead of waiting for
// ever, and says which group it missed.
TEST_F(AssetLoaderTest, ARequestForAnUnknownGroupFailsAtStartWithOneLineNamingTheGroup) {
    // Requests handed to EnqueueInit are held by shared pointer, so the test and the loader's
    // queue can both refer to this one.
    auto request = std::make_shared<AssetLoadRequest>();
    bool called = false;
    request->onLoaded = [&](const std::string&, const std::string&) { called = true; };
    console().Clear();
    EXPECT_FALSE(request->Start<eng::TextAsset>("maps", "town", false));
    EXPECT_TRUE(request->IsFinished());
    // The whole console is counted, not just matching entries, so any additional line about the
    // same miss would fail here.
    EXPECT_EQ(console().entries().size(), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no group 'maps'"), 1u);
    EXPECT_FALSE(loader->IsLoading(""));
    // Queuing a request that has already ended is allowed: the loader drops it within two frames
    // and does not call back.
    loader->EnqueueInit(request);
    host.RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(loader->PendingRequestCount(), 0u);
}

// Dispose silences the callback but does not cancel. The load goes on, the request still reaches
// its finished state, and the asset stays loaded until someone unloads it.
TEST_F(AssetLoaderTest, ADisposedRequestStillFinishesButDoesNotCallBack) {
    auto request = std::make_shared<AssetLoadRequest>();
    int calls = 0;
    request->onLoaded = [&](const std::string&, const std::string&) { ++calls; };
    ASSERT_TRUE(request->Start<eng::TextAsset>("master", "item", false));
    loader->EnqueueInit(request);
    request->Dispose();
    ASSERT_TRUE(host.RunUntil([&] { return request->IsFinished(); }, 10));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(loader->IsLoaded("master/item")) << "disposing unloads nothing";
}

// A registered name whose file is missing must not leave its owners waiting: the failed load finishes the
// request without an asset.
TEST_F(AssetLoaderTest, AFailedLoadFinishesTheRequestsWaitingOnIt) {
    auto request = std::make_shared<AssetLoadRequest>();
    bool called = false;
    request->onLoaded = [&](const std::string&, const std::string&) { called = true; };
    // Start succeeds because it only needs the registry entry; the missing file shows up later,
    // when the load runs.
    ASSERT_TRUE(request->Start<eng::TextAsset>("master", "ghost", false));
    loader->EnqueueInit(request);
    console().Clear();
    ASSERT_TRUE(host.RunUntil([&] { return request->IsFinished(); }, 10));
    // No callback on failure, so an owner that must know the outcome checks IsFinished first and
    // then whether the asset is loaded.
    EXPECT_FALSE(called);
    EXPECT_FALSE(loader->IsLoaded("master/ghost"));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "could not load 'master/ghost'"), 1u);
    // Finishing a request and taking it off the queue need not happen in the same update, so two
    // more frames pass before the count is read.
    host.RunFrames(2);
    EXPECT_EQ(loader->PendingRequestCount(), 0u);
}

// Both requests wait for the same address and differ only in the last argument of Start, which
// also governs what Poll does when the name can no longer be resolved.
TEST_F(AssetLoaderTest, ARegistryMissWhilePollingIsToleratedOrReported) {
    auto tolerant = std::make_shared<AssetLoadRequest>();
    auto strict = std::make_shared<AssetLoadRequest>();
    ASSERT_TRUE(tolerant->Start<eng::TextAsset>("master", "item", true));
    ASSERT_TRUE(strict->Start<eng::TextAsset>("master", "item", false));
    // The registry changes under the requests: the name is gone.
    game::ObjectRegistry::Instance().SetStore(
        game::RegistryTable::Parse(R"({"entries": [{"key": "master", "value": {"entries": []}}]})"));
    // The tolerant request answers true while its state remains kLoading. True from Poll thus
    // means there is nothing to wait for, and IsFinished is the stricter question.
    EXPECT_TRUE(tolerant->Poll());
    EXPECT_EQ(tolerant->state, AssetLoadRequest::kLoading);
    EXPECT_THROW(strict->Poll(), game::FileNotFoundException);

    // Polled by the loader, the error is reported once and the request does not stay pending for ever.
    loader->EnqueueInit(strict);
    console().Clear();
    host.RunFrames(2);
    EXPECT_TRUE(strict->IsFinished());
    EXPECT_EQ(console().Count(eng::LogType::Error, "'master' / 'item'"), 1u);
    EXPECT_EQ(loader->PendingRequestCount(), 0u);
}

// Loads are tracked by address, not by group and name. Three requests through two routes end as
// one entry and one reference, so a single unload is enough to let the asset go.
TEST_F(AssetLoaderTest, AnAddressRequestedTwiceIsLoadedOnce) {
    loader->LoadAs<eng::TextAsset>("master/item");
    EXPECT_TRUE(loader->TryLoadByName<eng::TextAsset>("tables", "item", false)) << "the same address";
    loader->LoadAs<eng::TextAsset>("master/item");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    EXPECT_EQ(eng::Addressables::ReferenceCount("master/item"), 1) << "one load in the asset system";
    EXPECT_EQ(loader->LoadedCount(), 1u);
}

// Pins down the timing other tests rely on: in the first frame the asset system completes the
// load, and only in the second does the loader see that and switch its flags together.
TEST_F(AssetLoaderTest, AFinishedLoadIsVisibleOneUpdateAfterTheAssetSystemFinishedIt) {
    loader->LoadAs<eng::TextAsset>("master/item");
    Frames(1);
    EXPECT_EQ(eng::Addressables::ReferenceCount("master/item"), 1) << "the asset system has finished";
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_TRUE(loader->IsLoading("master/item"));
    Frames(1);
    EXPECT_TRUE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(loader->IsLoading("master/item"));
}

TEST_F(AssetLoaderTest, GroupsLoadAndUnloadByTheRegistrysNames) {
    // An unknown group and a fully loaded one give the same answer here; HasGroup is what tells
    // them apart.
    EXPECT_TRUE(loader->IsGroupLoaded("maps"))
        << "a group the registry does not have holds nothing to wait for";
    EXPECT_TRUE(loader->HasGroup("tables"));
    EXPECT_FALSE(loader->HasGroup("maps"));
    EXPECT_FALSE(loader->IsGroupLoaded("tables"));
    loader->LoadGroup("tables");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsGroupLoaded("tables"); }, 5));

    // The keep list holds registry names, not addresses: "enemy" spares master/enemy, and "item"
    // is unloaded because it is not listed.
    const std::vector<std::string> keep{"enemy"};
    loader->UnloadGroupExcept("tables", &keep);
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_TRUE(loader->IsLoaded("master/enemy"));
    // A null list keeps nothing, so the rest of the group goes. The item unloaded before is met
    // again here and does no harm.
    loader->UnloadGroupExcept("tables", nullptr);
    EXPECT_FALSE(loader->IsLoaded("master/enemy"));
    EXPECT_EQ(eng::Addressables::ReferenceCount("master/enemy"), 0) << "unloading released the asset";
}

TEST_F(AssetLoaderTest, ScenesLoadWithTheirRootsDeactivatedAndUnloadByName) {
    eng::SceneCatalog::Register("Boot", [](eng::Scene) { eng::GameObject::Create("BootRoot"); });
    eng::SceneCatalog::Register("scenes/town", [](eng::Scene) { eng::GameObject::Create("TownRoot"); });
    // Booting a scene replaces what was there, so the loader's object is marked to survive it;
    // otherwise the loader would be gone before the first load.
    eng::Object::DontDestroyOnLoad(loader->gameObject());
    host.Boot("Boot");

    ASSERT_TRUE(loader->TryLoadByName<eng::SceneInstance>("scene", "town", false));
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("scenes/town"); }, 10));
    // The instance is held in a local across the unload, because the test still asks it afterwards
    // whether the scene has gone.
    const auto town = loader->GetSceneOf("scene", "town");
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(town->scene.isLoaded());
    ASSERT_EQ(town->scene.rootCount(), 1);
    EXPECT_FALSE(town->scene.GetRootGameObjects().front()->activeSelf()) << "whoever shows it activates it";
    EXPECT_EQ(loader->Get<eng::TextAsset>("scenes/town"), nullptr) << "a scene is no asset";

    loader->UnloadSceneByName("scene", "town");
    // The loader forgets the address at once, while the scene itself disappears over the following
    // frames. That is why the next line waits and this one does not.
    EXPECT_FALSE(loader->IsLoaded("scenes/town"));
    ASSERT_TRUE(host.RunUntil([&] { return !town->scene.isLoaded(); }, 5));
    console().Clear();
    loader->UnloadScene("scenes/town");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no scene is loaded at 'scenes/town'"), 1u);
}

TEST_F(AssetLoaderTest, AFailedAssetSystemInitialisationIsRetriedUntilItSucceeds) {
    EXPECT_FALSE(loader->IsInitialized());
    // Whether the asset system is initialised is shared state, so it is reset before the failures
    // are set up; otherwise the loader could find it ready and never retry.
    eng::Addressables::ResetInitialization();
    eng::Addressables::SetFailingInitializations(2);
    loader->Init();
    console().Clear();
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsInitialized(); }, 10));
    // Two failures give two warnings, and the third attempt succeeds. The console was cleared
    // after Init, so both warnings come from the frames that followed it.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "did not initialise"), 2u);
}

// The queue also takes a plain function. It does not run inside EnqueueInit but on the next
// update, and it leaves the queue afterwards, so later frames do not repeat it.
TEST_F(AssetLoaderTest, AQueuedInitialisationRunsOnceOnTheNextUpdate) {
    int runs = 0;
    loader->EnqueueInit([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loader->PendingRequestCount(), 0u);
}

TEST_F(AssetLoaderTest, DestroyingTheLoaderFinishesTheRequestsWaitingOnIt) {
    auto request = std::make_shared<AssetLoadRequest>();
    ASSERT_TRUE(request->Start<eng::TextAsset>("master", "item", false));
    loader->EnqueueInit(request);
    // One frame is too short for the load to become visible, so the request is certain to be still
    // waiting when the loader goes.
    Frames(1);
    ASSERT_FALSE(request->IsFinished());
    // Immediate destruction lets the result be checked without running another frame. A request
    // left unfinished here would have nobody to complete it any more.
    eng::Object::DestroyImmediate(loader->gameObject());
    EXPECT_TRUE(request->IsFinished());
    EXPECT_FALSE(AssetLoader::HasInstance());
}

TEST_F(AssetLoaderTest, SharedHandlesUnloadWithTheirLastReferenceUnlessKept) {
    loader->LoadAs<eng::TextAsset>("master/item");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    eng::TextAsset* asset = loader->Get<eng::TextAsset>("master/item");

    // The handle carries a group and a name so that the last release can find what to unload:
    // "tables" and "item" lead to master/item, the address loaded above.
    auto first = std::make_shared<game::AssetHandle>(asset, "tables", "item");
    auto second = first->Clone();
    EXPECT_EQ(second->referenceCount(), 2);
    // The count goes from 2 to 1 here and stays at 1 on the repeat. Each handle remembers its own
    // release; without that, the repeat would reach 0 and unload the asset under the second
    // handle.
    first->Release();
    first->Release();  // a second release of one handle must not take the other's reference
    EXPECT_EQ(first->asset(), nullptr);
    EXPECT_EQ(second->asset(), asset);
    EXPECT_TRUE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(second->IsReleased());
    second->Release();
    EXPECT_TRUE(second->IsReleased());
    EXPECT_TRUE(first->IsReleased()) << "the counter is shared";
    EXPECT_FALSE(loader->IsLoaded("master/item"));
    EXPECT_FALSE(eng::Alive(asset));
    second->Release();  // nothing left to do

    loader->LoadAs<eng::TextAsset>("master/item");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    game::AssetHandle kept(loader->Get<eng::TextAsset>("master/item"), "tables", "item");
    // Keep suppresses the unload, not the counting: the handle ends as released while the address
    // stays loaded.
    kept.keep = true;
    kept.Release();
    EXPECT_TRUE(kept.IsReleased());
    EXPECT_TRUE(loader->IsLoaded("master/item"));
}

TEST_F(AssetLoaderTest, TheHandleCacheHandsOutClonesAndNamesWhatIsStillHeldWhenDisposed) {
    loader->LoadAs<eng::TextAsset>("master/item");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/item"); }, 5));
    game::AssetHandleCache cache;
    auto handle = cache.Add("tables", "item", loader->Get<eng::TextAsset>("master/item"));
    EXPECT_THROW(cache.Add("tables", "item", nullptr), eng::ArgumentException);
    EXPECT_EQ(cache.Get("tables", "enemy"), nullptr);
    auto clone = cache.Get("tables", "item");
    ASSERT_NE(clone, nullptr);
    // The 2 stands for the handle Add returned and the clone. The cache's own entry takes no
    // reference, so it cannot keep an asset loaded by itself.
    EXPECT_EQ(clone->referenceCount(), 2);

    console().Clear();
    cache.Dispose();
    // Held handles are counted by pair, not by reference: two references to tables/item are
    // reported as one.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "1 handles still held; tables/item; "), 1u);
    EXPECT_EQ(cache.size(), 0u);

    // Handles outlive the cache's contents. They still share their counter after Dispose, and the
    // second of these releases unloads the asset.
    handle->Release();
    clone->Release();
    EXPECT_FALSE(loader->IsLoaded("master/item"));

    loader->LoadAs<eng::TextAsset>("master/enemy");
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoaded("master/enemy"); }, 5));
    game::AssetHandleCache other;
    // The handle is released as soon as it is returned, so the cache is left with an entry whose
    // count is already 0.
    other.Add("tables", "enemy", loader->Get<eng::TextAsset>("master/enemy"))->Release();
    console().Clear();
    other.Dispose();
    EXPECT_TRUE(console().entries().empty()) << "released handles are purged without a warning";
    EXPECT_FALSE(loader->IsLoaded("master/enemy"));
}

}  // namespace
