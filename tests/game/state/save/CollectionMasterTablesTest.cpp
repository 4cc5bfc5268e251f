// The game's collection tables over the master data: the enemy list's groups, entries and enemies, told
// obtained by the counters a won battle writes under the group's first enemy.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/save/CollectionProgress.h"
#include "game/state/save/SystemRecord.h"

namespace {

using game::CollectionEntry;
using game::CollectionProgress;

class CollectionMasterTablesTest : public CopiedDataTest {};

TEST_F(CollectionMasterTablesTest, TheEnemyListsGroupsAreTheEntriesAndTheirFirstEnemysCounterObtainsThem) {
    // Group 1 holds two entries (enemies 1 and 2), group 4 one (enemy 3) whose condition flag is 5.
    WriteTable("enemy_list_group", "id,int01,entryId,int03\n1,1,1,0\n2,1,2,0\n3,4,3,0\n");
    WriteTable("enemy_list_entry",
               "id,enemyId,int02,condition,graphicOverride,int05,int06\n1,1,0,0,0,0,0\n2,2,0,0,0,0,0\n"
               "3,3,0,5,0,0,0\n");
    ASSERT_TRUE(LoadAll());
    game::SystemRecord data;
    data.counters = {{2, 4}, {3, 1}};
    data.flags.assign(8, false);

    const std::vector<CollectionEntry> entries =
        CollectionProgress::BuildEntries(CollectionProgress::MasterTables(), data);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, 1);
    EXPECT_EQ(entries[0].secondRecords.size(), 2u);
    EXPECT_FALSE(entries[0].obtained)
        << "a group is obtained by its first enemy's counter, not a later one's";
    EXPECT_TRUE(entries[0].flagSet) << "no condition flag";
    EXPECT_EQ(entries[1].key, 4);
    EXPECT_TRUE(entries[1].obtained);
    EXPECT_EQ(entries[1].count, 1);
    EXPECT_FALSE(entries[1].flagSet) << "its condition flag is clear";
}

}  // namespace
