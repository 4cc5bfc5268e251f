// The Mirror Juggler on Mistwood Road (`mirror_juggler.txt`, `stages mirror-juggler`): the juggler's event
// starts formation 520, whose five tricks each play an effect file of their own; each trick's stage comes
// once every player its tracks name has begun in the running battle and its effect has ended, and the
// battle won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MirrorJugglerPlayTest, EachTrickRunsEveryPlayerOfItsEffectAndTheShowEndsWon) {
    testing_support::TempFolder temp{"kestrel-mirror-juggler"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("mirror_juggler.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 12, Mistwood Road: ",
        "[General] Event 'mistwood_juggler' started",
        "[General] Message field.juggler.wakes: ",
        "[General] Event: a fixed battle with formation 520 starts at tile (7, 1)",
        "kestrel: stage 6 of 12, the Mirror Juggler: ",
        "Battle: a foe plays command 520 through EffectSequenceTask",
        "kestrel: stage 7 of 12, the mirror shuffle: ",
        "Battle: a foe plays command 521 through EffectSequenceTask",
        "kestrel: stage 8 of 12, the colour cascade: ",
        "Battle: a foe plays command 522 through EffectSequenceTask",
        "kestrel: stage 9 of 12, the juggling arc: ",
        "Battle: a foe plays command 523 through EffectSequenceTask",
        "kestrel: stage 10 of 12, the stage sway: ",
        "Battle: a foe plays command 524 through EffectSequenceTask",
        "kestrel: stage 11 of 12, the curtain call: ",
        "[General] Event 'mistwood_juggler_won' started",
        "[General] Message field.juggler.bows: ",
        "kestrel: stage 12 of 12, the show over: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each trick's facts name every kind its effect file gives, all begun: the 43 players between them.
    for (const char* facts : {
             "command 520: its effect ran the players sprite-swap, sprite-index, sprite-vector, "
             "sprite-vector-set, sprite-split, multi-sprite, after-image, texture-copy, texture-scroll (9 "
             "kinds)",
             "command 521: its effect ran the players dissolve, mosaic, gradient-overlay, gradient-tint, "
             "keyword-tint, overlay-texture, scaled-float, highlight, pair-float, edge-fade-slide, "
             "stepped-fade "
             "(11 kinds)",
             "command 522: its effect ran the players arc-move, arc-hop, arc-move-object, move-object, "
             "multi-unit-path, orbit, jump, create-prefab, follow-object (9 kinds)",
             "command 523: its effect ran the players camera-offset-move, local-offset, parent-offset, "
             "curve-offset, fixed-rotation, depth-offset (6 kinds)",
             "command 524: its effect ran the players motion, timed-switch, unit-check, behaviour-value, "
             "animator, source-anim-state, popup, popup-close (8 kinds)",
         })
        EXPECT_NE(printed.find(facts), std::string::npos) << facts << "\n" << printed;
    // No player threw and no trick's effect had to be stopped for running too long.
    EXPECT_EQ(printed.find("still run after"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
