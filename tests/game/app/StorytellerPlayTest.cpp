// Emberford's storyteller (`storyteller.txt`, `stages storyteller`): talked to from (15, 8), she keeps her
// tally of tales and listeners in the town's system counters (301, 303, 304 and 361 each at 1 after one
// tale, 265 and 266 opened at 0), asks the square's map rule (its answer in local 0), draws the field's
// screen layer close to scale 1.5 while she tells her tale and back to 1, opens her book of tales (guide 10)
// paged and closed by keys before her farewell; the tale runs once and leaves the party as it was. Talked to
// again (her map flag 158), she has Cela nicknamed "Celawren" on the name entry and her own name given back.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(StorytellerPlayTest, TheTaleKeepsItsTallyZoomsTheFieldAndHerSecondActGivesCelasNameBack) {
    testing_support::TempFolder temp{"kestrel-storyteller"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("storyteller.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 16, opening scene: ",
        "[General] Event 'emberford_storyteller' started",
        "kestrel: stage 5 of 16, the storyteller: ",
        "map 1 (emberford) at tile (15, 8) facing 1",
        "[General] Message field.storyteller.tale: In the ford's first winter",
        "kestrel: stage 6 of 16, the storyteller's tale: ",
        "system counters 301 at 1, 303 at 1, 304 at 1, 361 at 1, 265 opened at 0, 266 opened at 0; the "
        "square's map rule answers 0 in "
        "local "
        "0; screen layer 1 drawn close to scale 1.5",
        "[General] Guide window: \"Old Maren's Book of Tales\", page 1 of 2: ",
        "kestrel: stage 7 of 16, the storyteller's book: ",
        "screen layer 1 back at scale 1; her book of tales (guide 10)",
        "[General] Guide window: \"Old Maren's Book of Tales\", page 2 of 2: ",
        "kestrel: stage 8 of 16, the book's second page: ",
        "[General] Guide window: guide 10 closed",
        "[General] Message field.storyteller.end: That is the tale.",
        "kestrel: stage 9 of 16, the storyteller's farewell: ",
        "the book closed, screen layer 1 at scale 1",
        "[General] Event 'emberford_storyteller' ended",
        "kestrel: stage 10 of 16, the tale over: ",
        "the party as it was: party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "[General] Event 'emberford_storyteller' started",
        "[General] Message field.storyteller.again: ",
        "kestrel: stage 11 of 16, the storyteller's second act: ",
        "map flag 158 set",
        "kestrel: stage 12 of 16, the nickname's entry: ",
        "is open on \"Cela\", the text input waiting",
        "kestrel: stage 13 of 16, the nickname: ",
        "\"Celawren\" is typed and shown for confirmation",
        "[General] Message field.storyteller.nicknamed: ",
        "kestrel: stage 14 of 16, the nickname's tale: ",
        "party: Ada 120/120 HP, Brann 95/95 HP, Celawren 85/85 HP, Dorn 80/80 HP",
        "kestrel: stage 15 of 16, the name given back: ",
        "\"Celawren\" is cut back to \"Cela\" and shown for confirmation",
        "[General] Message field.storyteller.night: ",
        "kestrel: stage 16 of 16, the storyteller's goodnight: ",
        "the party as it was: party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The first tale is told once: talked to again, her map flag takes her to the second act alone, and
    // neither zoom nor rule throws on the way.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_storyteller' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Message field.storyteller.tale: "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message field.storyteller.again: "), 1u);
    EXPECT_EQ(printed.find("ZoomScreenLayer"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("TestMapRule"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
