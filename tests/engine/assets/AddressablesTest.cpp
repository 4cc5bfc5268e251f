/*
 * Covers loading by address: assets with reference counts, failed loads, the shared
 * initialisation, and scenes. The calls return a handle at once and finish in a later frame, so
 * the tests step frames before they look at a result. Failures are reported through the handle,
 * with failed and error, and not thrown.
 */
#include "engine/assets/Addressables.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using eng::Addressables;

using AddressablesTest = EngineTest;

TEST_F(AddressablesTest, ALoadArrivesOnTheNextFrameAndEveryLoadHoldsAReference) {
    const auto first = Addressables::LoadAssetAsync("master/item");
    // The handle must not be done in the frame that made it; callers can still attach to it.
    EXPECT_FALSE(first->isDone());
    Frames(1);
    ASSERT_TRUE(first->isDone());
    ASSERT_FALSE(first->failed()) << first->error();
    auto* asset = dynamic_cast<eng::TextAsset*>(first->result.get());
    ASSERT_NE(asset, nullptr);
    // The count belongs to the address and rises by one a load, so two loads need two releases.
    EXPECT_EQ(Addressables::ReferenceCount("master/item"), 1);

    const auto second = Addressables::LoadAssetAsync("master/item");
    Frames(1);
    EXPECT_EQ(second->result.get(), asset) << "one address, one asset";
    EXPECT_EQ(Addressables::ReferenceCount("master/item"), 2);

    Addressables::Release(asset);
    EXPECT_TRUE(eng::Alive(asset)) << "a reference remains";
    // The last reference goes here, and the asset is destroyed with it.
    Addressables::Release(asset);
    EXPECT_FALSE(eng::Alive(asset));
    EXPECT_EQ(Addressables::ReferenceCount("master/item"), 0);
}

TEST_F(AddressablesTest, AMissingAddressFailsAndAForeignObjectIsNotReleased) {
    const auto handle = Addressables::LoadAssetAsync("master/no_such_table");
    Frames(1);
    ASSERT_TRUE(handle->isDone());
    EXPECT_TRUE(handle->failed());
    // The error text has to name the address, so a failed load can be traced from the log.
    EXPECT_NE(handle->error().find("master/no_such_table"), std::string::npos) << handle->error();
    EXPECT_EQ(handle->result.get(), nullptr);

    eng::GameObject* stranger = eng::GameObject::Create("Stranger");
    // Emptied first, so the count below sees just the warning from this Release.
    console().Clear();
    Addressables::Release(stranger);
    EXPECT_TRUE(eng::Alive(stranger));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "was not loaded by the asset system"), 1u);
}

TEST_F(AddressablesTest, TheInitialisationIsSharedUntilResetAndCanBeMadeToFail) {
    // Makes one initialisation fail; the one after the reset succeeds because that failure is used
    // up.
    Addressables::SetFailingInitializations(1);
    const auto first = Addressables::InitializeAsync();
    // A second call while the first is pending returns the same handle instead of starting over.
    EXPECT_EQ(Addressables::InitializeAsync(), first);
    Frames(1);
    EXPECT_TRUE(first->failed());

    // Without the reset, later calls would go on getting the failed handle.
    Addressables::ResetInitialization();
    const auto second = Addressables::InitializeAsync();
    EXPECT_NE(second, first);
    Frames(1);
    EXPECT_TRUE(second->isDone());
    EXPECT_FALSE(second->failed());
}

TEST_F(AddressablesTest, ScenesLoadAdditivelyByAddressAndUnloadThroughTheSceneManager) {
    // The scenes are built by callbacks, and each leaves one named root object by which it can be
    // recognised.
    eng::SceneCatalog::Register("Boot", [](eng::Scene) { eng::GameObject::Create("BootRoot"); });
    eng::SceneCatalog::Register("scenes/town", [](eng::Scene) { eng::GameObject::Create("TownRoot"); });
    host.Boot("Boot");

    const auto town = Addressables::LoadSceneAsync("scenes/town");
    EXPECT_EQ(town->priority, 100);
    EXPECT_FALSE(town->isDone());
    // The scene load is given up to 5 frames, since it need not finish in the next one as an asset
    // does.
    ASSERT_TRUE(host.RunUntil([&] { return town->isDone(); }, 5));
    ASSERT_FALSE(town->failed()) << town->error();
    EXPECT_TRUE(town->scene.isLoaded());
    EXPECT_EQ(eng::SceneManager::sceneCount(), 2) << "the boot scene stays";
    ASSERT_EQ(town->scene.rootCount(), 1);
    EXPECT_EQ(town->scene.GetRootGameObjects().front()->name(), "TownRoot");

    // The unload takes the load's own handle, which is marked released and keeps the scene value,
    // so isLoaded can still be asked afterwards.
    const auto unload = Addressables::UnloadSceneAsync(town);
    ASSERT_TRUE(host.RunUntil([&] { return unload->isDone(); }, 5));
    EXPECT_FALSE(town->scene.isLoaded());
    EXPECT_TRUE(town->released);
    // A second unload of the same instance has nothing to unload.
    const auto again = Addressables::UnloadSceneAsync(town);
    Frames(1);
    EXPECT_TRUE(again->failed());
}

}  // namespace
