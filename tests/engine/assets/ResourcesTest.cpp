/*
 * Loads one asset through the addressable system and one straight from the store, then unloads
 * unused assets. The held one stays until it is released, while the loose one is freed in the next
 * frame and can be loaded again, even though the test still has references to both.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesOnlyWhatTheAssetSystemDoesNotHold) {
    const auto held = eng::Addressables::LoadAssetAsync("master/item");
    Frames(1);
    ASSERT_FALSE(held->failed()) << held->error();
    const eng::Ref<eng::Object> heldAsset = held->result.get();
    eng::AssetStore& store = eng::Engine::Current().assets();
    // References, not raw pointers: a freed asset's memory is gone once the frame has ended.
    const eng::Ref<eng::TextAsset> loose = store.LoadText("master/ability");
    ASSERT_NE(loose, nullptr);

    const auto unload = eng::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(loose) << "freed in the async phase of the frame";
    Frames(1);
    ASSERT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_TRUE(heldAsset);
    EXPECT_FALSE(loose);
    EXPECT_EQ(store.LoadedAddresses(), (std::vector<std::string>{"master/item"}));
    EXPECT_NE(store.LoadText("master/ability"), nullptr) << "a freed asset loads again";

    // Nothing else holds the asset, so the reference reads as empty at once, with no frame in
    // between.
    eng::Addressables::Release(heldAsset.get());
    EXPECT_FALSE(heldAsset);
}

}  // namespace
