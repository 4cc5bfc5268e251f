// The asset-system facade: the operations it keeps track of and its initialisation handlers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "game/system/assets/AssetOperationCount.h"
#include "game/system/assets/AssetSystemFacade.h"
#include "support/EngineTest.h"

namespace {

class AssetSystemFacadeTest : public EngineTest {};

// Every load hands out a versioned operation; the facade's list of them must not grow by one per load for
// the whole session, and the prune must not outdate a handle still held.
TEST_F(AssetSystemFacadeTest, TheFacadeForgetsOperationsNoHandleHoldsAnyMore) {
    const auto loadAndRelease = [&] {
        game::AssetOperationHandle handle = game::AssetSystemFacade::LoadAsync("registry");
        EXPECT_TRUE(host.RunUntil([&] { return handle.operation->isDone(); }, 10));
        auto load = std::dynamic_pointer_cast<eng::AssetLoadHandle>(handle.operation);
        ASSERT_NE(load->result.get(), nullptr);
        game::AssetSystemFacade::Release(static_cast<eng::TextAsset*>(load->result.get()));
    };
    const game::AssetOperationHandle held = game::AssetSystemFacade::LoadAsync("registry");
    ASSERT_TRUE(host.RunUntil([&] { return held.operation->isDone(); }, 10));
    loadAndRelease();
    const std::size_t tracked = game::TrackedAssetOperationCount();
    for (int load = 0; load < 20; ++load)
        loadAndRelease();
    EXPECT_EQ(game::TrackedAssetOperationCount(), tracked);
    EXPECT_TRUE(held.IsValid());
}

TEST_F(AssetSystemFacadeTest, InitialisationHandlersAreSubscriptions) {
    int calls = 0;
    auto handler = std::make_shared<game::AssetSystemFacade::InitializedHandler>(
        [&calls](const game::AssetOperationHandle&) { ++calls; });
    game::AssetSystemFacade::AddInitializedHandler(handler);
    game::AssetSystemFacade::AddInitializedHandler(handler);
    game::AssetSystemFacade::RemoveInitializedHandler(handler);
    Frames(2);
    EXPECT_EQ(calls, 1);
    // A handler added after the initialisation completed is called at once.
    game::AssetSystemFacade::AddInitializedHandler(handler);
    EXPECT_EQ(calls, 2);

    // After a reset, the next handler starts a new initialisation.
    game::AssetSystemFacade::ResetCatalogues();
    game::AssetSystemFacade::AddInitializedHandler(handler);
    EXPECT_EQ(calls, 2);
    Frames(2);
    EXPECT_EQ(calls, 3);
}

}  // namespace
