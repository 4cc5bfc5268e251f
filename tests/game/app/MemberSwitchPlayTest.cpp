// The member switch (`member_switch.txt`, `stages party-screens`): the key-driven equipment page's member
// switch keys step from the first member to the second and back, the page and its slot panel on the same
// member each time.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MemberSwitchPlayTest, TheSwitchKeysStepToTheNextMemberAndBack) {
    testing_support::TempFolder temp{"kestrel-member-switch"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("member_switch.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened",
        "kestrel: stage 5 of 8, the equipment page: ",
        "the page and its slots on member 0 (Ada)",
        "kestrel: stage 6 of 8, the next member: ",
        "the page and its slots on member 1 (Brann)",
        "kestrel: stage 7 of 8, the first member again: ",
        "the page and its slots on member 0 (Ada)",
        "[General] Menu: closed",
        "kestrel: stage 8 of 8, the menu closed: ",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
