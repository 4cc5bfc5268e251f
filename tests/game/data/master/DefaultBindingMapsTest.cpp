/*
 * Checks the built-in key and pad bindings and a value lookup in table43. The binding maps belong
 * to an instance and can be changed through their getters, while Table43HasValue is static and
 * reads the master data passed to it.
 */
#include "game/data/master/DefaultBindingMaps.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::DefaultBindingMaps;

TEST(DefaultBindingMapsTest, FixedEntriesInInsertionOrder) {
    DefaultBindingMaps maps;
    const auto& keys = *maps.GetKeyMap();
    // The keys 4 to 7 come after 11, so the comparison holds only if the map keeps insertion
    // order.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expectedKeys{
        {0, 122},  {1, 120}, {2, 13},  {3, 8},   {8, 97},  {9, 115}, {10, 113},
        {11, 119}, {4, 273}, {5, 274}, {6, 276}, {7, 275}, {12, 32}, {13, 278}};
    EXPECT_EQ(keys.entries(), expectedKeys);
    EXPECT_FALSE(keys.Contains(14));
    const std::vector<std::pair<std::int32_t, std::int32_t>> expectedPad{
        {0, 331}, {1, 330}, {2, 333}, {3, 332}};
    EXPECT_EQ(maps.GetPadMap()->entries(), expectedPad);
}

TEST(DefaultBindingMapsTest, EachInstanceOwnsItsMaps) {
    DefaultBindingMaps a;
    DefaultBindingMaps b;
    a.GetPadMap()->Set(0, 340);
    EXPECT_EQ(a.GetPadMap()->Get(0), 340) << "the getter hands out the map itself";
    EXPECT_EQ(b.GetPadMap()->Get(0), 331);
    EXPECT_EQ(a.GetPadMap()->size(), 4u);
}

using Table43Test = CopiedDataTest;

TEST_F(Table43Test, ComparesTheSecondColumnOnlyAndNeedsTheLoadedTable) {
    WriteTable("table43", "id,int01\n1,50\n7,60\n");
    // The two failures differ: no master data at all is a null reference, while data that is
    // initialised but not yet loaded has no records to search.
    EXPECT_THROW(DefaultBindingMaps::Table43HasValue(nullptr, 60), eng::NullReferenceException);
    data->Initialize();
    EXPECT_THROW(DefaultBindingMaps::Table43HasValue(data, 60), eng::ArgumentNullException);
    ASSERT_TRUE(LoadAll());
    EXPECT_TRUE(DefaultBindingMaps::Table43HasValue(data, 60));
    EXPECT_FALSE(DefaultBindingMaps::Table43HasValue(data, 7)) << "an id alone does not count";
}

}  // namespace
