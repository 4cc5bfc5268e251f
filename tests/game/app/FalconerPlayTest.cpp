// The falconer on Mistwood Road (`falconer_rules.txt`, `stages falconer-rules`): Iola walks with the party in
// Dorn's place, and the member command page judges her commands by the command rules: the paired equipment
// command her Hawking Mantle grants is held back until the equipment page has put the mantle on her and
// offered after; the one that also wants the hood she does not wear stays held back, and so do the
// item-linked and the special effect commands (the build installs no rule that accepts them); her kind-4
// command lists its entries in the compact list. Her second talk gives Dorn his place back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FalconerPlayTest, TheCommandPageOffersOrHoldsBackIolasCommandsByTheCommandRules) {
    testing_support::TempFolder temp{"kestrel-falconer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("falconer_rules.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 17 of 24, the falconer: ",
        "[General] Event 'mistwood_falconer' started",
        "[General] Message field.falconer.greet: Iola whistles",
        "[General] Party: Villager Iola (character 7) joins at place 3",
        "kestrel: stage 18 of 24, Iola joins: ",
        "party: Ada 111/120 HP, Brann 89/95 HP, Cela 78/91 HP, Villager Iola 0/0 HP",
        // Without the mantle nothing grants the stoop's partner command: only the calls are offered.
        "kestrel: stage 19 of 24, her command page: ",
        "the command page on Villager Iola without the mantle: command 1522 held back, command 1523 held "
        "back, "
        "command 1524 held back, command 1525 held back, command 1526 offered",
        "[General] Equip: Villager Iola puts on Hawking Mantle in slot 4",
        "kestrel: stage 20 of 24, her mantle on: ",
        // In the mantle the stoop is offered; the dive still wants the hood, the bell call's mantle link is
        // refused and the omen's special effect is not allowed.
        "kestrel: stage 21 of 24, her command page again: ",
        "the command page on Villager Iola in the mantle: command 1522 offered, command 1523 held back, "
        "command "
        "1524 held back, command 1525 held back, command 1526 offered",
        "kestrel: stage 22 of 24, her hawk calls: ",
        "command 1526 lists ability 1526 (greyed), ability 1527 (greyed) in the compact list (2 rows shown)",
        "kestrel: stage 23 of 24, the menu closed: ",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Message field.falconer.farewell: Iola whistles her hawk back",
        "kestrel: stage 24 of 24, Iola's farewell: ",
        "Iola gone; party: Ada 111/120 HP, Brann 89/95 HP, Cela 78/91 HP, Dorn 67/85 HP",
        "kestrel: playthrough: 24 of 24 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each talk runs the event once, Iola joins once, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_falconer' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Villager Iola (character 7) joins"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
