// The herbalist on the Lantern Shrine's first floor (`herbalist_bonus.txt`, `stages herbalist-bonus`): Tam
// joins in Dorn's place, the herbalist teaches her Heartwort (ability 139), a member of the bonus ability set
// 2, and her maximum HP grows by a quarter of her natural maximum; then she goes and Dorn comes back, and no
// other member's figures changed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(HerbalistPlayTest, HeartwortRaisesTamsMaximumHpByAQuarterAndDornComesBack) {
    testing_support::TempFolder temp{"kestrel-herbalist"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("herbalist_bonus.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 11, the shrine: ",
        "[General] Event 'shrine_herbalist' started",
        "[General] Message field.herbalist.greet: ",
        "kestrel: stage 9 of 11, the herbalist's kettle: ",
        "Villager Tam joined in Dorn's place with 150/150 HP (natural maximum 150)",
        "[General] Message field.herbalist.taught: ",
        "kestrel: stage 10 of 11, the heartwort tea: ",
        "Villager Tam learned Heartwort (ability 139): maximum HP 150 -> 187 (150/187 HP)",
        "[General] Message field.herbalist.farewell: ",
        "kestrel: stage 11 of 11, back down the road: ",
        "Tam has gone and Dorn is back (party: Ada ",
        "kestrel: playthrough: 11 of 11 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The others' maxima are as the road left them: the bonus row counts only for a member who knows 139.
    EXPECT_NE(
        printed.find("Tam has gone and Dorn is back (party: Ada 113/120 HP, Brann 87/95 HP, Cela 79/91 HP, "
                     "Dorn 71/85 HP)"),
        std::string::npos)
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_herbalist' started"), 1u);
    EXPECT_EQ(printed.find("has learned ability 139 already"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
