/*
 * Checks that a request entry hands out its asset only while it has a record and its request has
 * finished. The request is started by hand, PollPending is called on each pass, and GetLoaded is
 * asked before, during and after the load.
 */
#include "game/system/assets/RequestEntry.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::RequestEntry;

// The entry group lists the sample's item table under the key "items"; the entry's record names it.
class RequestEntryTest : public EngineTest {
protected:
    RequestEntryTest() {
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(RequestEntry::kGroup).Add("items", "master/item");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        // Must exist before a request starts; the request is not handed the loader.
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}}, {{0, "items"}});
        // The entry holds a plain pointer, so the record is declared before it and outlives it.
        entry.record = record.get();
    }

    std::unique_ptr<game::EnemyRecord> record;
    RequestEntry entry;
};

TEST_F(RequestEntryTest, TheLoadedAssetIsNullUntilTheRequestHasFinished) {
    EXPECT_EQ(entry.GetLoaded<eng::TextAsset>(), nullptr) << "no request";
    entry.PollPending();  // nothing to poll

    entry.request = std::make_unique<game::AssetLoadRequest>();
    ASSERT_TRUE(entry.request->Start<eng::TextAsset>(RequestEntry::kGroup, "items", false));
    EXPECT_EQ(entry.GetLoaded<eng::TextAsset>(), nullptr) << "still loading";

    ASSERT_TRUE(host.RunUntil(
        [&] {
            entry.PollPending();
            return entry.request->IsFinished();
        },
        20));
    eng::TextAsset* asset = entry.GetLoaded<eng::TextAsset>();
    ASSERT_NE(asset, nullptr);
    // A search from the end limited to position 0 tests whether the text starts with "id,", the
    // head of the item table.
    EXPECT_EQ(asset->text().rfind("id,", 0), 0u);

    entry.PollPending();  // a finished request is left alone
    EXPECT_EQ(entry.request->state, game::AssetLoadRequest::kFinished);
    // Without a record the finished request no longer gives an asset.
    entry.record = nullptr;
    EXPECT_EQ(entry.GetLoaded<eng::TextAsset>(), nullptr);
}

}  // namespace
