/*
 * Checks the ids ConstantKeyTable shows and the values it reads from the sample constants, where
 * an id without a constant reads as 0.
 */
#include "game/data/master/ConstantKeyTable.h"

#include <gtest/gtest.h>

#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::ConstantKeyTable;

class ConstantKeyTableTest : public MasterDataTestBase {};

TEST_F(ConstantKeyTableTest, TheSampleConstantsGiveTheShownIdsAndTheValues) {
    ASSERT_TRUE(LoadAll());
    const std::vector<std::int32_t> shown = ConstantKeyTable::ShownIds();
    // An empty list has to end the test here, since front() and back() need an element.
    ASSERT_EQ(shown.size(), ConstantKeyTable::kShownCount);
    EXPECT_EQ(shown.front(), 5);
    EXPECT_EQ(shown.back(), 681);
    EXPECT_EQ(ConstantKeyTable::ConstantKeys().size(), 6u);
    EXPECT_EQ(ConstantKeyTable::GetValue(401), 50);
    EXPECT_EQ(ConstantKeyTable::GetValue(668), 10);
    EXPECT_EQ(ConstantKeyTable::GetValue(999), 0) << "not listed";
    EXPECT_EQ(ConstantKeyTable::GetValue(32), 0) << "shown, but without a constant";
}

}  // namespace
