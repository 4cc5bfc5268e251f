#include "game/state/save/SystemDataStore.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"

namespace {

using game::SystemDataStore;

class SystemDataStoreTest : public EngineTest {};

TEST_F(SystemDataStoreTest, AShortFlagListIsPaddedSoAFullMergeWorks) {
    SystemDataStore& store = SystemDataStore::Instance();
    store.SetFromJson(R"({"flagsText":"{\"items\":[true,false,true]}","countersText":"","runningTotal":4})");
    ASSERT_EQ(store.GetRecord().flags.size(), 1024u);
    EXPECT_TRUE(store.GetRecord().flags[2]);
    std::vector<bool> bank(1024, false);
    bank[1000] = true;
    store.MergeFlags(bank);
    EXPECT_TRUE(store.GetRecord().flags[1000]);
    EXPECT_TRUE(store.GetRecord().flags[0]) << "a merge never clears a flag";
    EXPECT_EQ(store.GetRecord().runningTotal, 4);
}

TEST_F(SystemDataStoreTest, SaveAndLoadRoundTripAndCountersCap) {
    SystemDataStore& store = SystemDataStore::Instance();
    store.Load();
    EXPECT_FALSE(store.HasAnyCounter());
    store.AddCounters({{1, 9997}, {2, 20000}});
    store.AddCounters({{1, 5}, {2, 0}});
    store.SetValueAndSave(3, 0);
    std::vector<bool> bank(1024, false);
    bank[7] = true;
    store.MergeFlags(bank);
    ASSERT_EQ(store.Save(), 1);

    store.SetFromJson("");
    store.Load();
    EXPECT_EQ(store.GetRecord().counters,
              (std::map<std::int32_t, std::int32_t>{{1, 9999}, {2, 9999}, {3, 0}}));
    EXPECT_TRUE(store.GetRecord().flags[7]);
    EXPECT_TRUE(store.HasAnyCounter());
    const auto cloud = SystemDataStore::FromCloudBytes(SystemDataStore::ToCloudBytes(store.GetRecord()));
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(cloud->counters, store.GetRecord().counters);
}

}  // namespace
