#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_battle_page.txt: the playthrough to its road battle with the developer tools on; in the battle
// the menu's chord and four page turns reach the Battle page, whose first control defeats every foe. No
// blow is struck, so only the page can have won the battle.
class BattleDebugPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_battle_page.txt", developerTools); }
};

TEST_F(BattleDebugPagePlayTest, TheBattlePageNamesTheEncounterAndItsDefeatCheatWinsTheRoadBattle) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: stage 7 of 12, battle"), std::string::npos) << printed;
    // The defeat hid the pages: the menu is closed on the Battle page, the fifth of the first menu's six.
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Battle\" (5 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: battle page: \"Encounter 1 / 0\", the ability tool's last ability none"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

// developer_battle_tools.txt: the same battle; the page's own-abilities tool, the first foe (a Mire Rat)
// clicked as the actor, the one row its battle data offers clicked, and Ada as the target. Every ability
// would be offered without the foe's battle data, and the click on the list's place would then take the
// last of them; Bite (10) is the Mire Rat's one listed ability.
TEST_F(BattleDebugPagePlayTest, TheAbilityToolOffersTheClickedFoeTheAbilityItsBattleDataLists) {
    ASSERT_EQ(PlayScript("developer_battle_tools.txt", true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: battle page: \"Encounter 1 / 0\", the ability tool's last ability 10"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: stage 7 of 12, battle"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(BattleDebugPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysLeaveTheBattleUnwon) {
    Run(false);
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: battle page"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kestrel: stage 7 of 12, battle"), std::string::npos) << printed;
}

}  // namespace
