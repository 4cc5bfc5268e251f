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
// clicked as the actor, the rows its battle data offers clicked at their one place (the later row, on top,
// takes the click), and Ada as the target. Every ability would be offered without the foe's battle data, and
// the click would then take the table's last, Thunder (19); the Mire Rat lists Bite (10) and its lunge (20),
// whose command kind 639 plays the rat's three-motion sequence to its end.
TEST_F(BattleDebugPagePlayTest, TheAbilityToolOffersTheClickedFoeTheAbilitiesItsBattleDataLists) {
    ASSERT_EQ(PlayScript("developer_battle_tools.txt", true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: battle page: \"Encounter 1 / 0\", the ability tool's last ability 20"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("[General] Battle: a foe ends its motion sequence for command 20"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: stage 7 of 12, battle"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

// developer_battle_settings.txt: the same battle; the page's settings toggles below its battle log toggle,
// reached by stepping up from the first row: the first switch and the first value on, the second value on
// and off again, the second switch untouched. The shared rules hold what each toggle last wrote.
TEST_F(BattleDebugPagePlayTest, TheSettingsTogglesLeaveTheirSwitchesAndValuesAtTheSharedRules) {
    ASSERT_EQ(PlayScript("developer_battle_settings.txt", true), HostRun::kSucceeded)
        << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(
        printed.find("kestrel: battle page: \"Encounter 1 / 0\", the ability tool's last ability none, "
                     "settings BattleSwitchA on, BattleValueA 0, BattleSwitchB unset and BattleValueB 1000"),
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
