/*
 * Builds an enemy record with different numbers in int columns 0 and 2 and checks that the filter
 * matches on column 2 alone.
 */
#include "game/data/master/RecordFilters.h"

#include <gtest/gtest.h>

#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

TEST(RecordFiltersTest, TheColumn2FilterComparesInt2WithItsValue) {
    const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 5}, {2, 9}});
    EXPECT_TRUE(game::RecordFilters::IsRecordColumn2Equal(9)(*record));
    EXPECT_FALSE(game::RecordFilters::IsRecordColumn2Equal(5)(*record)) << "the id is not column 2";
}

}  // namespace
