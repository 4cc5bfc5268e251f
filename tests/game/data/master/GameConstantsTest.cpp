/*
 * Checks reading game constants by key. The lookup is prepared at a read rather than by the load,
 * so it must neither remember a read that came too early nor outlive the data it was made from.
 */
#include "game/data/master/GameConstants.h"

#include <gtest/gtest.h>

#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::GameConstants;

using GameConstantsTest = CopiedDataTest;

TEST_F(GameConstantsTest, ConstantsReadByExactKey) {
    WriteTable("game_constant",
               "id,key,value,value2\n1,MaxHp,9999,0\n2,StackSize,99,12\n3,ZeroValue,0,0\n4,maxhp,5,0\n");
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(GameConstants::GetInt("MaxHp"), 9999);
    EXPECT_EQ(GameConstants::GetInt("maxhp"), 5);  // case matters
    EXPECT_EQ(GameConstants::GetInt2("StackSize"), 12);
    EXPECT_EQ(GameConstants::Find("StackSize")->GetId(), 2);
    // A constant of 0 and a missing key read alike; only Contains tells them apart.
    EXPECT_EQ(GameConstants::GetInt("ZeroValue"), 0);
    EXPECT_EQ(GameConstants::GetInt("Missing"), 0);
    EXPECT_EQ(GameConstants::GetInt2("Missing"), 0);
    EXPECT_TRUE(GameConstants::Contains("ZeroValue"));
    EXPECT_FALSE(GameConstants::Contains("Missing"));
    EXPECT_EQ(GameConstants::Find("Missing"), nullptr);
}

TEST_F(GameConstantsTest, AReadBeforeTheLoadAnswersMissingAndDoesNotStickAfterIt) {
    // Clearing first keeps messages from the set-up out of the count.
    console().Clear();
    EXPECT_EQ(GameConstants::GetInt("MaxHp"), 0);
    // Contains counts as a read too, so together with GetInt it makes two warnings.
    EXPECT_FALSE(GameConstants::Contains("MaxHp"));
    // One warning per early read: each is a caller to fix.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'MaxHp' was read before master data had loaded"), 2u);
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(GameConstants::GetInt("MaxHp"), 9999);
}

TEST_F(GameConstantsTest, ADuplicateKeyKeepsTheFirstAndEveryOtherConstantStaysReadable) {
    WriteTable("game_constant", "id,key,value,value2\n1,Cap,10,0\n2,Other,7,0\n3,Cap,20,0\n");
    ASSERT_TRUE(LoadAll());
    // The console is cleared after the load, so the warning counted below comes from the reads,
    // and two reads give one of it.
    console().Clear();
    EXPECT_EQ(GameConstants::GetInt("Cap"), 10);
    EXPECT_EQ(GameConstants::GetInt("Other"), 7);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'Cap' is listed twice (ids 1 and 3)"), 1u);
}

TEST_F(GameConstantsTest, ANewLoadIsSeenByTheNextRead) {
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(GameConstants::GetInt("MaxHp"), 9999);
    // The first read above has already prepared the lookup; answering 500 shows that the second
    // load replaced it.
    WriteTable("game_constant", "id,key,value,value2\n1,MaxHp,500,0\n");
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(GameConstants::GetInt("MaxHp"), 500);
}

}  // namespace
