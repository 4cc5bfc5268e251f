// The echo bell on the Lantern Shrine's first floor (`echo_bell.txt`, `stages echo-bell`): the bell's event
// starts formation 600 (the Shrine Echo), whose battle event tells a small story beside the fight through the
// shared command table: the camera shake starts, the music cue is set, the member on party slot 1 is turned
// to stone, the party fades out and in, the shake stops and the stone is lifted; the cue's lantern music
// rises on music channel 1; the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(EchoBellPlayTest, TheBattleEventShakesTheStageStonesAMemberFadesThePartyAndCuesTheMusic) {
    testing_support::TempFolder temp{"kestrel-echo-bell"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("echo_bell.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 17 of 23, the shrine: ",
        "[General] Event 'shrine_echo' started",
        "[General] Message field.saga.wakes: The shrine's old bell hums by itself.",
        "[General] Event: a fixed battle with formation 600 starts at tile (9, 10)",
        "kestrel: stage 18 of 23, the Shrine Echo: ",
        "[General] Message battle.saga.hum: The bell's hum shakes the shrine",
        "kestrel: stage 19 of 23, the stage trembling: ",
        "[General] Message battle.saga.fade: The party fades into the echo",
        "kestrel: stage 20 of 23, the party faded: ",
        "[General] Message battle.saga.still: The hum dies away",
        "kestrel: stage 21 of 23, the stage still: ",
        "kestrel: stage 22 of 23, the music cue: ",
        "[General] Event 'shrine_echo_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.saga.quiet: The bell falls silent.",
        "kestrel: stage 23 of 23, the bell silent: ",
        "kestrel: playthrough: 23 of 23 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts: the shake runs while the stone holds the member on slot 1, and both are gone
    // together once the event has stilled the stage; the cue's music is on its channel.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the stage trembles \(the camera shake runs\); the hum ".+" turned (Ada|Brann|Cela|Dorn) to stone \(condition 11\))")))
        << printed;
    const std::string stoned = match[1].str();
    EXPECT_NE(printed.find("the stage is still (no camera shake) and " + stoned +
                           " is stone (condition 11) no more"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("the music cue plays music 68 on music channel 1"), std::string::npos) << printed;
    // The battle event's story runs once; the battle starts once and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.saga.hum"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_echo' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
