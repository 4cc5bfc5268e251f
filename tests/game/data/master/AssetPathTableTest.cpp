/*
 * Checks the names built from the asset_path table. Build sorts the records into two static
 * tables, and GetName then looks one up by group, id and table index; before a Build it throws.
 */
#include "game/data/master/AssetPathTable.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

class AssetPathTableTest : public CopiedDataTest {
protected:
    // The built tables are static and would carry over into the next test.
    void TearDown() override { game::AssetPathTable::Clear(); }
};

// Both tables from one master table: the first record of a pair wins, a group without the id gives the empty
// text; the fixed names are those of conditions 401 to 403.
TEST_F(AssetPathTableTest, NamesComeFromTheFirstRecordOfEachPairInItsTable) {
    // The columns int01 and int02 are the group and the id, and int03 is the table number counted
    // from 1, while GetName counts from 0: the record 3,7,2 is read back with GetName(3, 7, 1).
    WriteTable("asset_path",
               "id,int01,int02,int03,text0,int04,int05\n"
               "1,3,7,1,hero_a,0,0\n"
               "2,3,7,1,hero_b,0,0\n"
               "3,3,7,2,hero_detail,0,0\n"
               "4,4,1,1,foe_a,0,0\n");
    ASSERT_TRUE(LoadAll());
    EXPECT_THROW(game::AssetPathTable::GetName(3, 7, 0), eng::InvalidOperationException) << "not built";
    game::AssetPathTable::Build(*data);
    EXPECT_EQ(game::AssetPathTable::GetName(3, 7, 0), "hero_a");
    EXPECT_EQ(game::AssetPathTable::GetName(3, 7, 1), "hero_detail");
    EXPECT_EQ(game::AssetPathTable::GetName(4, 1), "foe_a");
    EXPECT_EQ(game::AssetPathTable::GetName(3, 8, 0), "") << "the group has no such id";
    EXPECT_EQ(game::AssetPathTable::GetName(9, 7, 0), "");
    EXPECT_THROW(game::AssetPathTable::GetName(3, 7, 2), eng::IndexOutOfRangeException);
    for (const int id : {400, 404, 601})
        EXPECT_EQ(game::AssetPathTable::GetFixedName(id), "") << id;
    EXPECT_FALSE(game::AssetPathTable::GetFixedName(401).empty());
}

TEST_F(AssetPathTableTest, ARecordOfAnotherTableNumberStopsTheBuildNamingIt) {
    // Record 2 has table number 3, one more than the two that exist, so the build stops there with
    // record 1 already stored.
    WriteTable("asset_path",
               "id,int01,int02,int03,text0,int04,int05\n"
               "1,3,7,1,hero_a,0,0\n"
               "2,3,8,3,bad,0,0\n");
    ASSERT_TRUE(LoadAll());
    try {
        game::AssetPathTable::Build(*data);
        ADD_FAILURE() << "table 3 was taken";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("record 2"), std::string::npos) << error.what();
    }
    EXPECT_EQ(game::AssetPathTable::GetName(3, 7, 0), "hero_a") << "the records before it stay";
}

}  // namespace
