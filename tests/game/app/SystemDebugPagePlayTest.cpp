#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_system_page.txt: the title's New Game, then the developer menu's chord and five page turns to
// its System page, whose rows the keys run: the controller type's cycle and the main countdown's start; its
// blend field, clicked and typed into, sets the field view's blend.
class SystemDebugPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_system_page.txt", developerTools); }
};

TEST_F(SystemDebugPagePlayTest, TheKeysCycleTheControllerTypeStartTheCountdownAndSetTheViewBlend) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"System\" (6 of 14)"), std::string::npos)
        << printed;
    // Not running, the platform answers the standard type; one cycle makes it the second. The countdown
    // started at 180 seconds and the field has counted a little of it since.
    EXPECT_NE(printed.find("kestrel: system page: controller \"PlayStation\", Screen "), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", countdown 17"), std::string::npos) << printed;
    // 0.5 typed into the blend field and ended with Enter reaches the field view's camera.
    EXPECT_NE(printed.find(" s, view blend 0.50\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(SystemDebugPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoPage) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: system page"), std::string::npos) << printed;
}

// developer_cast_swap.txt: the same way to the System page, where the cast swap, its last row, pairs each
// member's record by id: Ada's 1 with the sample's record 7 (no HP), Brann's 2 with record 8 and Cela's 3
// with record 9, the hall's hirelings (90 HP at most, so Brann's 95 HP are cut to 90), and Dorn's 4 with
// record 10, the sparring master's hand (160 HP at most).
TEST_F(SystemDebugPagePlayTest, TheCastSwapGivesEachMemberThePairedRecordsMaximumHp) {
    ASSERT_EQ(PlayScript("developer_cast_swap.txt", true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    EXPECT_NE(printed.find("status: party: Ada 0/0 HP, Brann 90/90 HP, Cela 85/90 HP, Dorn 80/160 HP;"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("Cast swap: no character record has the id"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
