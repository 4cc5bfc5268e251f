// The wickerwright's straw figures on Mistwood Road (`wicker_figures.txt`, `stages wicker-figures`): Osric's
// event starts formation 1642 (the Wicker Sentry, the Bound and the Loose Wicker Twin, the Wicker Giant),
// whose battle event roots the bound twin (condition 673) and snags the sentry's eyes (blind), passes the
// loose twin's weave to the bound one (RunTwinBodyStep: Weave Over 1108, the link gone, the pattern of
// script value 3 taken over), marks the giant's first shape (RunTwoStageBossSequence: condition 669, his
// script value 7), tallies the actions so far (ScanActionHistoryForItemFlag: local 2) and then, once a
// frame, sets the figures on guard and stuns the snagged sentry (RunGuardAndStunSequence: every script value
// 5 at 1, the line of alias BattleStunStart, condition 625); the fight won brings the return event's line
// and sets his map flag, and the next talk starts his harvest show, formation 1643 (the Barley and the
// Wheat Maiden, the Harvest Queen), where the fallen Barley Maiden rises again at full HP after 40 s of
// battle time while the Queen stands (RunRevivalPairB on script timer 0), and with that the show is ended
// without results (ForceOutcome4) and the return event has Osric call time.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(WickerFiguresPlayTest,
     TheTwinsHandTheWeaveOverTheSentryIsStunnedAndTheFallenMaidenRisesAgainWhileTheQueenStands) {
    testing_support::TempFolder temp{"kestrel-wicker-figures"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("wicker_figures.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 15, Mistwood Road: ",
        "[General] Event 'mistwood_wicker' started",
        "[General] Message field.wicker.wakes: Osric the wickerwright pulls the cloth off his straw figures.",
        "[General] Event: a fixed battle with formation 1642 starts at tile (12, 1)",
        "kestrel: stage 6 of 15, the wickerwright's figures: ",
        "Wicker Sentry at 30/30 HP, Bound Wicker Twin at 24/24 HP, Loose Wicker Twin at 24/24 HP, Wicker "
        "Giant "
        "at 40/40 HP",
        "[General] Message battle.wicker.rise: The wickerwright's figures creak upright",
        "[General] Message battle.wicker.weave: The Loose Twin unpicks its weave",
        "[General] Battle: a foe plays command 1108 ",
        "kestrel: stage 7 of 15, the twins' weave: ",
        "the bound twin is free of the link 673 and takes the pattern 7 (script value 3)",
        "[General] Message battle.wicker.giant: The Wicker Giant's frame takes the wright's chalk mark",
        "kestrel: stage 8 of 15, the giant's first shape: ",
        "(Wicker Giant at 40/40 HP, condition 669 on him, his script value 7 at 1)",
        "kestrel: stage 9 of 15, the tally of the fight: ",
        "the tally has read the fight's actions so far, 1 (local 2), no flagged item among them (local 1 at "
        "0)",
        "[General] Message battle.wicker.stun: The Wicker Sentry's straw snags and it reels, dazed!",
        "kestrel: stage 10 of 15, the sentry stunned: ",
        "every figure on guard (script value 5 at 1); the sentry reels, stunned (Wicker Sentry at 30/30 HP, "
        "condition 625, its snags, script value 2, at 0, held busy)",
        "[General] Event: the fixed battle was won",
        "[General] Message field.wicker.burnt: Osric gathers up the scattered straw.",
        "kestrel: stage 11 of 15, the straw gathered: ",
        "[General] Message field.wicker.queen: Osric hauls out his tallest figure, crowned with wheat.",
        "[General] Event: a fixed battle with formation 1643 starts at tile (12, 1)",
        "kestrel: stage 12 of 15, the harvest show: ",
        "Barley Maiden at 12/12 HP, Wheat Maiden at 12/12 HP, Harvest Queen at 400/400 HP",
        "kestrel: stage 13 of 15, the Barley Maiden fallen: ",
        "the Barley Maiden is down (Barley Maiden at 0/12 HP) while Harvest Queen at ",
        "[General] Script timer 0: 40.0",
        "[General] Message battle.wicker.encore: The Barley Maiden springs up again in the Queen's shadow.",
        "kestrel: stage 14 of 15, the Barley Maiden risen: ",
        "the Barley Maiden rises again (Barley Maiden at 12/12 HP, her script value 9 at 1, local 1 at 2) "
        "while "
        "Harvest Queen at ",
        "[General] Event: the fixed battle was not won",
        "[General] Message field.wicker.time: Osric dusts the chaff off his hands.",
        "kestrel: stage 15 of 15, time called: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The weave is handed over once, the sentry stunned once and time called once; nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 1108 "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.wicker.stun"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.wicker.encore"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
