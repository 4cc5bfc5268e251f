// The party split at the fork, deeper (`partyscr_split.txt`, `stages partyscr-split`): the split screen's
// status key asked on the roster, the roster left downwards for the slots, a slot's member exchanged with
// another party's and the split confirmed into the formations the exchange gives.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensPlayTest, TheSplitExchangesTwoSlotsAndConfirmsTheirFormations) {
    testing_support::TempFolder temp{"kestrel-partyscr-split"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_split.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Party split: opens for 2 parties with 4 characters: Ada (1), Brann (2), Cela (3), "
        "Dorn (4)",
        "kestrel: stage 6 of 12, the split screen: ",
        "the roster Ada, Brann, Cela, Dorn; party 1 nobody; party 2 nobody",
        "kestrel: stage 7 of 12, the status page asked: ",
        "Ada's status page asked",
        "kestrel: stage 8 of 12, the parties filled: ",
        "party 1 Ada, Brann; party 2 Cela, Dorn; the slots' cursor on cell 3",
        "kestrel: stage 9 of 12, a slot picked: ",
        "Dorn picked on cell 3 to be moved",
        "kestrel: stage 10 of 12, the slots exchanged: ",
        "party 1 Ada, Dorn; party 2 Cela, Brann",
        "kestrel: stage 11 of 12, a slot's status page asked: ",
        "Dorn's status page asked from his slot (cell 1)",
        "[General] Party split: confirmed: party 1 holds 1, 4, 0, 0; party 2 holds 3, 2, 0, 0",
        "[General] Character picker: formation 0 holds 1, 4, 0, 0",
        "[General] Character picker: formation 1 holds 3, 2, 0, 0",
        "kestrel: stage 12 of 12, the split confirmed: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The status key's request, a warning (on the error stream, so not in the order above).
    EXPECT_NE(err.str().find("Party split: no status page host; the page stays closed"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
