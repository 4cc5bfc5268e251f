// The knife thrower in Emberford's west yard (`knife_throw.txt`, `stages knife-throw`): Nell lends the party
// her throwing knife, the four friends step aside and Brisk the scout (character 8) fights the bout at the
// sparring post (formation 1602) alone; the player picks his Throw Knife (command 1934, an item command of
// the Knife Throw ability, kind 609), the knife from the list it opens and the post, and the task factory
// gives the order with its knife the thrown-object task, whose blow lands on the post. The bout won, Brisk
// goes and the four friends are back in their order, the knife spent.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(KnifePlayTest, BrisksThrowingKnifeIsThrownThroughTheThrownObjectTask) {
    testing_support::TempFolder temp{"kestrel-knife"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("knife_throw.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 10, the knife thrower: ",
        "[General] Event 'emberford_knife' started",
        "[General] Party: Brisk the Scout (character 8) joins at place 1",
        "[General] Event: a fixed battle with formation 1602 starts at tile (2, 7)",
        "kestrel: stage 6 of 10, the throwing bout: ",
        "party: Brisk the Scout ",
        "kestrel: stage 7 of 10, Brisk's first turn: ",
        "[General] Battle: Brisk the Scout orders command 1934 on 1 target",
        "[General] Battle: Brisk the Scout plays command 1605 through ItemThrowTask",
        "[General] Battle: the number popup shows ",
        "kestrel: stage 8 of 10, the thrown knife: ",
        "command 1605 through ItemThrowTask, the post struck (",
        "[General] Event 'emberford_knife_won' started",
        "[General] Party: Ada (character 1) joins at place 0",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Event: the fixed battle was won",
        "[General] Message field.knife.done: ",
        "kestrel: stage 9 of 10, the thrower's praise: ",
        "kestrel: stage 10 of 10, the friends back: ",
        "Brisk gone; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // The order carried its knife: it was neither refused nor stripped to a plain item use.
    EXPECT_EQ(printed.find("plays command 1605 through NoticeTask"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Brisk the Scout plays command 0 through ItemCommandTask"), std::string::npos)
        << printed;
    // The throw spent the lent knife: the bag the bout left holds none.
    const std::size_t back = printed.find("kestrel: stage 10 of 10, the friends back: ");
    ASSERT_NE(back, std::string::npos) << printed;
    const std::string backLine = printed.substr(back, printed.find('\n', back) - back);
    EXPECT_NE(backLine.find("; items: "), std::string::npos) << backLine;
    EXPECT_EQ(backLine.find("Throwing Knife"), std::string::npos) << backLine;
}

}  // namespace
