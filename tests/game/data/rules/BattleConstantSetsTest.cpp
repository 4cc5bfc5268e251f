/*
 * Checks that BattleConstantSets builds its id sets and single numbers from the loaded tables. A
 * game constant names a set by number, and the rows of table79 with that number supply the members
 * in order. Places without data read 0, except for the fourth number, which falls back to 11.
 */
#include "game/data/rules/BattleConstantSets.h"

#include <gtest/gtest.h>

#include <array>

#include "game/core/UiColorTable.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::BattleConstantSets;
using BattleConstantSetsTest = CopiedDataTest;

TEST_F(BattleConstantSetsTest, TheSetsAndNumbersComeFromTheGamesDataAndAMissingPlaceReadsZero) {
    // Constant 900 gives set A the number 940, which four rows of table79 carry: 5, 6, 7 and 8.
    // Three places exist, so 8 is left out.
    Append("game_constant",
           "900,BattleIdSetA,940,0\n901,BattleIdSetD,941,0\n902,BattleConstantA,7,0\n"
           "903,BattleConstantD,3,0\n");
    Append("table79", "900,940,5,0,0\n901,940,6,0,0\n902,940,7,0,0\n903,940,8,0,0\n904,941,9,0,0\n");
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(BattleConstantSets::IdSetA(), (std::array<std::int32_t, 3>{5, 6, 7}))
        << "the first three members";
    EXPECT_EQ(BattleConstantSets::IdSetD(), (std::array<std::int32_t, 6>{9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(BattleConstantSets::IdSetB(), (std::array<std::int32_t, 3>{})) << "no constant names the set";
    EXPECT_EQ(BattleConstantSets::ConstantA(), 7);
    EXPECT_EQ(BattleConstantSets::ConstantB(), 0);
    EXPECT_EQ(BattleConstantSets::ConstantD(), 3);
}

TEST_F(BattleConstantSetsTest, TheFourthNumberIsElevenWhileTheDataDoesNotGiveIt) {
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(BattleConstantSets::ConstantD(), 11);
    EXPECT_EQ(BattleConstantSets::IdSetE()[52], 0);
    const eng::Color32 copied = BattleConstantSets::CopiedColour();
    const eng::Color32 normal = game::UiColorTable::GetColor(game::UiColorTable::kNormalText);
    EXPECT_EQ(copied.r, normal.r);
    EXPECT_EQ(copied.b, normal.b);
    EXPECT_EQ(copied.a, normal.a);
}

}  // namespace
