// The equipment header (`equip_header.txt`, `stages equip-header`): the pointer-driven equipment page by the
// mouse. Its next arrow shows the second member and its previous arrow the first again; the automatic
// equipping gives the first member the Bronze Sword from the bag in place of her Hunting Knife, her attack
// raised; the back button closes the menu.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(EquipHeaderPlayTest, TheArrowsStepThroughTheMembersAndTheAutomaticEquippingTakesTheBest) {
    testing_support::TempFolder temp{"kestrel-equip-header"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("equip_header.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened",
        "kestrel: stage 5 of 9, the equipment page: ",
        "the page shows Ada; Ada's slots: 1 Hunting Knife; attack 9",
        "kestrel: stage 6 of 9, the next member: ",
        "the page shows Brann",
        "kestrel: stage 7 of 9, the first member again: ",
        "the page shows Ada again",
        "kestrel: stage 8 of 9, equipped automatically: ",
        "Ada is equipped automatically: Ada's slots: 1 Bronze Sword; attack 12 (at first Ada's slots: 1 "
        "Hunting Knife; attack 9)",
        "[General] Menu: closed",
        "kestrel: stage 9 of 9, the menu closed: ",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
