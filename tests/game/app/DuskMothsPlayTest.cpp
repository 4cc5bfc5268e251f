// The side fight in Mistwood Road's mossy dell (`dusk_moths.txt`, `stages dusk-moths`): the dell's event
// starts formation 300, two Dusk Moths. Each moth's Glimmer puts the moth-glow (condition 309) on it, whose
// effect asset shows on the moth's view until it wears off; its Drowsy Dust holds a member asleep (8) under
// the moth dust's effect until the member wakes; its Dew Sip starts its regeneration (25), which heals it
// and wears off; its Hush Wings hold a member still (17) until it moves again; its Moonlure takes a member
// over (12: its commands chosen for it) until it is its own again; and the battle won brings the return
// event's line.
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

TEST(DuskMothsPlayTest, TheMothsGlowDustAMemberAsleepMendOnDewAndHushAMemberStill) {
    testing_support::TempFolder temp{"kestrel-dusk-moths"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("dusk_moths.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 16, Mistwood Road: ",
        "[General] Event 'mistwood_moth' started",
        "[General] Message field.moth.flutter: Dusk Moths drift over the moss",
        "[General] Event: a fixed battle with formation 300 starts at tile (9, 2)",
        "kestrel: stage 6 of 16, the Dusk Moths: ",
        // Glimmer on itself: the condition, then its effect asset attached to the moth's view.
        "[General] Battle: a foe plays command 300 through AttackTask",
        "[General] Battle: a foe holds condition 309, its effect shown on either side",
        "[General] Battle: condition 309's effect (asset record 300) shows on a foe",
        "kestrel: stage 7 of 16, the moth-glow: ",
        "[General] Battle: a foe plays command 301 through AttackTask",
        "kestrel: stage 8 of 16, drowsy: ",
        // The next moth's turn is Dew Sip while the member wakes.
        "[General] Battle: a foe plays command 302 through AttackTask",
        "[General] Battle: a foe regenerates (condition 25)",
        "kestrel: stage 9 of 16, awake: ",
        "[General] Battle: a foe's regeneration: ",
        "kestrel: stage 10 of 16, dew-fed: ",
        "[General] Battle: condition 309 leaves a foe",
        "[General] Battle: condition 309's effect leaves a foe",
        "kestrel: stage 11 of 16, the glow faded: ",
        "[General] Battle: a foe plays command 303 through AttackTask",
        "kestrel: stage 12 of 16, hushed: ",
        "kestrel: stage 13 of 16, moving again: ",
        "[General] Battle: a foe plays command 305 through AttackTask",
        "kestrel: stage 14 of 16, moonstruck: ",
        "kestrel: stage 15 of 16, released: ",
        "[General] Event 'mistwood_moth_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.moth.settled: The moths are gone.",
        "kestrel: stage 16 of 16, the dell quiet: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts (no damage figure is fixed): the drowse and the hush each held a member whose effect
    // showed and who was let go again; the regeneration healed a moth.
    std::smatch match;
    const std::string member = "(Ada|Brann|Cela|Dorn)";
    ASSERT_TRUE(std::regex_search(
        printed, match, std::regex("Drowsy Dust: " + member + R"( held asleep \(condition 8, busy\))")))
        << printed;
    const std::string drowsy = match[1].str();
    EXPECT_NE(printed.find("Battle: condition 8's effect (asset record 301) shows on " + drowsy),
              std::string::npos);
    EXPECT_NE(printed.find("Battle: condition 8's effect leaves " + drowsy), std::string::npos);
    EXPECT_NE(printed.find(drowsy +
                           " held asleep (condition 8, busy), the moth dust's effect (asset record 301) on "
                           "the member's view, its fade widget's colour effect (mode 2, "),
              std::string::npos);
    EXPECT_NE(printed.find("the drowse wore off: " + drowsy +
                           " awake (condition 8 gone, its effect removed from "
                           "the view, its fade widget cleared)"),
              std::string::npos);
    ASSERT_TRUE(
        std::regex_search(printed, match, std::regex(R"(which regenerates (\d+) HP \((\d+) -> (\d+)\))")));
    EXPECT_GT(std::stoi(match[1].str()), 0);
    EXPECT_GT(std::stoi(match[3].str()), std::stoi(match[2].str()));
    EXPECT_NE(printed.find("Battle: the regeneration leaves a foe"), std::string::npos);
    ASSERT_TRUE(std::regex_search(
        printed, match, std::regex("Hush Wings: " + member + R"( held still \(condition 17, busy\))")))
        << printed;
    const std::string hushed = match[1].str();
    EXPECT_NE(
        printed.find("Battle: " + hushed + " is held still (condition 17), its timed conditions paused"),
        std::string::npos);
    EXPECT_NE(printed.find("Battle: condition 17's effect (asset record 301) shows on " + hushed),
              std::string::npos);
    EXPECT_NE(printed.find("the hush wore off: " + hushed + " moves again"), std::string::npos);
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex("Moonlure: " + member + R"( taken over \(condition 12\): command \d+ ordered for it)")))
        << printed;
    const std::string moonstruck = match[1].str();
    EXPECT_NE(printed.find("Battle: condition 12's effect (asset record 301) shows on " + moonstruck),
              std::string::npos);
    EXPECT_NE(printed.find("the moonlure wore off: " + moonstruck + " under its own control again"),
              std::string::npos);
    // Both moths glimmer, and each condition that lands wears off again: as many ends as starts.
    EXPECT_EQ(play_script::CountOf(printed, "a foe holds condition 309"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "is held asleep (condition 8)"),
              play_script::CountOf(printed, "wakes (condition 8 ends)"));
    EXPECT_EQ(play_script::CountOf(printed, "is held still (condition 17)"),
              play_script::CountOf(printed, "moves again (condition 17 ends)"));
    EXPECT_EQ(play_script::CountOf(printed, "is taken over (condition 12)"),
              play_script::CountOf(printed, "under its own control again (condition 12 ends)"));
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_moth' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
