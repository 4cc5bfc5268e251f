/*
 * Checks which values two label tables contain after Setup, and that the first one throws when
 * used before it.
 */
#include "game/system/messages/ValueLabelTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/system/messages/ValueLabelTableB.h"
#include "support/EngineTest.h"

namespace {

// Without message tables the labels are empty; the values are what is tested.
class ValueLabelTableTest : public EngineTest {};

TEST_F(ValueLabelTableTest, TheTablesHoldTheirValuesAndNoOthers) {
    game::ValueLabelTable table;
    table.Setup();
    for (int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_TRUE(table.Find(value).has_value()) << value;
    // Covers both edges, 0 and 21, and the gaps at 10, 11 and 13, so a table filled as a plain
    // range would fail.
    for (int value : {0, 10, 11, 13, 21})
        EXPECT_FALSE(table.Find(value).has_value()) << value;
    EXPECT_EQ(table.Find(20)->value, 20);

    // The second table has a set of its own: it holds 10, which the first lacks, and leaves out 6.
    game::ValueLabelTableB second;
    second.Setup();
    for (int value : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        EXPECT_TRUE(second.Find(value).has_value()) << value;
    EXPECT_FALSE(second.Find(6).has_value());
}

TEST_F(ValueLabelTableTest, UsingATableBeforeItsSetUpIsANullReference) {
    game::ValueLabelTable table;
    EXPECT_THROW(table.Find(1), eng::NullReferenceException);
    EXPECT_THROW(table.Fill(), eng::NullReferenceException);
    table.Setup();
    // Fill is allowed once Setup has run, and the entries must still be found afterwards.
    table.Fill();
    EXPECT_TRUE(table.Find(1).has_value());
}

}  // namespace
