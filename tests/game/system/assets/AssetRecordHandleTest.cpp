#include "game/system/assets/AssetRecordHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetReference.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::AssetRecordHandle;

// Table 14 names three groups: "fx" lists the handles' fixed name, "bare" lists only another name, and
// "lost" lists the name at an address the data folder does not have.
class AssetRecordHandleTest : public CopiedDataTest {
protected:
    void SetUp() override {
        WriteTable("asset",
                   "id,assetGroup,int01,int02,int03,int04,int05\n"
                   "1,fx,10,11,12,13,14\n"
                   "2,bare,0,0,0,0,0\n"
                   "3,lost,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        auto store = game::RegistryTable::Parse(master_test::ReadFile(copy.root() / "registry.json"));
        store->AddGroup("fx").Add(AssetRecordHandle::kAssetName, "master/item");
        store->AddGroup("bare").Add("other", "master/item");
        store->AddGroup("lost").Add(AssetRecordHandle::kAssetName, "master/nowhere");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        console().Clear();
    }

    // Polls once per frame until the handle reports done; answers whether it did within the frames.
    bool PollUntilDone(AssetRecordHandle& handle, int maxFrames = 10) {
        return host.RunUntil(
            [&] {
                handle.Poll();
                return handle.IsLoadDone();
            },
            maxFrames);
    }
};

TEST_F(AssetRecordHandleTest, AHandleLoadsItsRecordsAssetAsItIsPolled) {
    AssetRecordHandle handle;
    EXPECT_EQ(handle.GetName(), "main");
    EXPECT_TRUE(handle.IsLoadDone());  // nothing to wait for
    EXPECT_EQ(handle.GetLoadedAsset(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    handle.Load(1);
    ASSERT_NE(handle.GetRecord(), nullptr);
    EXPECT_EQ(handle.GetRecord()->GetId(), 1);
    EXPECT_FALSE(handle.IsLoadDone());
    EXPECT_EQ(handle.GetLoadedAsset(), nullptr);  // still loading: no error line
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // Only polling advances the request: the asset arrives in the loader, the handle does not notice.
    Frames(5);
    EXPECT_FALSE(handle.IsLoadDone());

    ASSERT_TRUE(PollUntilDone(handle));
    eng::TextAsset* asset = handle.GetLoadedAsset();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text().rfind("id,", 0), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // An id the table lacks forgets the record and keeps the finished request.
    handle.Load(99);
    EXPECT_EQ(handle.GetRecord(), nullptr);
    EXPECT_TRUE(handle.IsLoadDone());
    EXPECT_EQ(handle.GetLoadedAsset(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(AssetRecordHandleTest, ALoadThatNeverStartsOrFailsIsDoneAtOnceAndReportsItsGroup) {
    AssetRecordHandle bare;
    bare.Load(2);  // the registry does not list the name in the group: nothing is started
    EXPECT_TRUE(bare.IsLoadDone());
    console().Clear();
    EXPECT_EQ(bare.GetLoadedAsset(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "AssetRecordHandle: no loaded asset for the group bare"),
              1u);

    AssetRecordHandle lost;
    lost.Load(3);  // started, but there is no file at the address
    EXPECT_FALSE(lost.IsLoadDone());
    ASSERT_TRUE(PollUntilDone(lost));
    console().Clear();
    EXPECT_EQ(lost.GetLoadedAsset(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "for the group lost"), 1u);
}

TEST_F(AssetRecordHandleTest, AReferenceCopiesItsRecordsGroupAndValues) {
    game::AssetReference reference;
    EXPECT_EQ(reference.GetName(), "main");
    reference.SetFromRecord(1);
    EXPECT_EQ(reference.GetGroup(), "fx");
    EXPECT_EQ(reference.GetValueA(), 10);
    EXPECT_EQ(reference.GetValueB(), 12);
    EXPECT_EQ(reference.GetValueC(), 14);

    reference.SetFromRecord(99);  // no such record: nothing changes
    EXPECT_EQ(reference.GetGroup(), "fx");
    EXPECT_EQ(reference.GetValueB(), 12);
}

}  // namespace
