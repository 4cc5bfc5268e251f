// The lantern-maker's stall in Emberford (`battle_lanterns.txt`, `stages battle-lanterns`): Wick's five bouts
// with the straw dummy (formation 1750) are encounter battles started by his events, each entered by one of
// his lanterns, a transition record whose entry effect is a kind of its own: the veil an animator effect with
// no sprite renderer, the chime a signal effect, the sparks a particle effect whose echo renderer shows the
// screen's picture and whose sparks stay hidden, the mirror an actor copy effect handed the player's actor,
// the shadow a linked actor effect. Each bout's return event starts the next; the fifth won, he packs up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LanternsPlayTest, EachBoutIsEnteredByItsLanternsEffectKind) {
    testing_support::TempFolder temp{"kestrel-lanterns"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_lanterns.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 11, the lantern-maker's stall: ",
        "[General] Event 'emberford_lanterns' started",
        "[General] Event: an encounter battle with formation 1750 starts with transition 1531",
        "kestrel: stage 6 of 11, the veil lantern: ",
        "the animator effect 'entry_veil(Clone)' in the player's state 2, on the picture 'FieldEffectSprite'",
        "no sprite renderer, its animator running",
        "[General] Field: battle mode with formation 1750",
        "[General] Event 'emberford_lanterns_chime' started",
        "[General] Event: the fixed battle was won",
        "[General] Event: an encounter battle with formation 1750 starts with transition 1532",
        "[General] Event 'emberford_lanterns_chime' ended",
        "kestrel: stage 7 of 11, the chime lantern: ",
        "the signal effect 'entry_chime(Clone)'",
        "its sprite renderer 'entry_chime(Clone)' shows the picture",
        "[General] Event: an encounter battle with formation 1750 starts with transition 1533",
        "[General] Event 'emberford_lanterns_sparks' ended",
        "kestrel: stage 8 of 11, the sparks lantern: ",
        "its second renderer 'Echo' shows the picture; its particles 'Sparks' hidden; its shape is the "
        "screen's "
        "picture; its target to scale 0.5 and alpha 0.5",
        "[General] Event: an encounter battle with formation 1750 starts with transition 1534",
        "kestrel: stage 9 of 11, the mirror lantern: ",
        "the actor copy effect 'entry_mirror(Clone)'",
        "its copy holder 'ActorCopy' (hidden) holds nothing; the actor handed over: 'cursor_actor(Clone)'",
        "[General] Event: an encounter battle with formation 1750 starts with transition 1535",
        "kestrel: stage 10 of 11, the shadow lantern: ",
        "its copy holder 'LinkedActorCopy' (hidden) holds nothing; its linked actor: none",
        "[General] Event 'emberford_lanterns_done' started",
        "[General] Message field.lanterns.done: ",
        "kestrel: stage 11 of 11, the lanterns packed away: frame ",
        "battles won: 5",
        "kestrel: playthrough: 11 of 11 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // A decide that asks for Wick's talk while a return event runs leaves that event its own name: only his
    // talk ends under his talk's name.
    const std::string talkEnded = "[General] Event 'emberford_lanterns' ended";
    ASSERT_NE(printed.find(talkEnded), std::string::npos) << printed;
    EXPECT_EQ(printed.find(talkEnded), printed.rfind(talkEnded)) << printed;
    EXPECT_NE(printed.find(" warnings, 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
