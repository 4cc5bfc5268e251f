/*
 * Steps the start-up cache routine a few frames at a time and reads the static getters of
 * RecordGroups and ConditionRules to see how far it has come. The fixture writes its tables before
 * loading them, so the fills find its rows. The early stages are pinned from both sides: one cache
 * already holds its row while a later one is still empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "game/app/BootFlowController.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/ConditionRules.h"

namespace {

using game::ConditionRules;
using game::RecordGroups;

// Start-up's table preparation over a copy of the sample with a row in each grouped table.
class RuleCachesTest : public CopiedDataTest {
protected:
    // Each row has its own group number in int01, 1 to 5, so a result shows which table fed it:
    // table10's row 1,2,20 comes back as id 20 of group 2.
    RuleCachesTest() {
        WriteTable("table39", "id,int01,int02,int03\n1,1,10,0\n");
        WriteTable("table10", "id,int01,int02\n1,2,20\n");
        WriteTable("table46", "id,int01,int02,int03\n1,3,1,7\n");
        WriteTable("table19", "id,int01,int02\n1,4,40\n");
        WriteTable("table58", "id,int01,int02,int03,int04\n1,5,0,6,2\n");
        EXPECT_TRUE(LoadAll());
    }
};

TEST_F(RuleCachesTest, TheTenFillsRunOverNineFramesInTheirOrderAndTheirSizesAreLogged) {
    console().Clear();
    eng::Coroutine caches = data->StartCoroutine(game::BootFlowController::CachesRoutine());
    // The reset and the first fill share the first frame; every later fill has a frame of its own.
    EXPECT_EQ(RecordGroups::GetMemberIds(1), RecordGroups::IdList{10});
    EXPECT_TRUE(RecordGroups::GetPairIdsB(2).empty());
    Frames(1);
    EXPECT_EQ(RecordGroups::GetPairIdsB(2), RecordGroups::IdList{20});
    EXPECT_TRUE(RecordGroups::GetMemberKinds(1).empty());
    Frames(3);
    EXPECT_EQ(RecordGroups::GetPairIdsA(4), RecordGroups::IdList{40});
    EXPECT_TRUE(ConditionRules::GetAllConditions().empty());
    Frames(1);
    EXPECT_EQ(ConditionRules::GetAllConditions().size(), 106u) << "the sample's condition records";
    EXPECT_TRUE(ConditionRules::GetBlockTargetsByGroup().empty());
    Frames(3);
    EXPECT_EQ(ConditionRules::GetBlockTargetsByGroup().at(5).size(), 1u);
    EXPECT_EQ(
        console().Count(eng::LogType::Error,
                        "rule caches built (member ids 1, pair ids B 1, member kinds 1, condition values 1, "
                        "pair ids A 1, conditions 106, link groups 1, removal targets 1, cancel targets 1, "
                        "block targets 1)"),
        1u);
    // The starting frame and 1 + 3 + 1 + 3 more make nine. The sizes are logged by then, but the
    // routine needs one further frame to finish.
    EXPECT_FALSE(caches.IsFinished());
    Frames(1);
    EXPECT_TRUE(caches.IsFinished());
}

}  // namespace
