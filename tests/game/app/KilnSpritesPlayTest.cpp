// The Kiln Sprites at Emberford's old kiln (`kiln_sprites.txt`, `stages kiln-sprites`): the kiln's event
// starts formation 620, the Kiln Sprite and the Kiln Cinder. Their tricks lay a condition on a member each:
// Kiln Warmth turns its condition switch on (1); Ember Sheen, Ash Glow and Glaze show the kiln-glow on its
// view (9, 6, 13); Smoke Veil fades the party out and in while a member is still ash-lit; Kiln Scorch takes
// steps of its HP (10); Clay Bind holds it fast (7); Twin Flicker sets a blinking copy beside it (14); Soot
// lowers a figure by 5 (16); Kiln Ward wards it (202). Every one wears off before the sprites burn out
// (their smoulder, 664), and the battle won brings the return event's line.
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

TEST(KilnSpritesPlayTest, TheSpritesTricksLandDoTheirWorkAndWearOffBeforeTheyBurnOut) {
    testing_support::TempFolder temp{"kestrel-kiln-sprites"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("kiln_sprites.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 18, the old kiln: ",
             "[General] Event 'emberford_kiln' started",
             "[General] Message field.kiln.flare: The old kiln's embers crackle",
             "[General] Event: a fixed battle with formation 620 starts at tile (5, 10)",
             "kestrel: stage 6 of 18, the Kiln Sprites: ",
             "[General] Battle: a foe plays command 620 through AttackTask",
             "kestrel: stage 7 of 18, warmed: ",
             "[General] Battle: a foe plays command 626 through AttackTask",
             "[General] Battle: condition 9's effect (asset record 620) shows on ",
             "kestrel: stage 8 of 18, the sheen: ",
             "[General] Battle: a foe plays command 622 through AttackTask",
             "[General] Battle: condition 6's effect (asset record 620) shows on ",
             "kestrel: stage 9 of 18, ash-lit: ",
             "[General] Battle: a foe plays command 624 through PartyFadeTask",
             "[General] Battle: the party (4 units) fades from sight for command 624",
             "[General] Battle: the party shows again after command 624",
             "kestrel: stage 10 of 18, the smoke veil: ",
             "kestrel: stage 11 of 18, scorched: ",
             "[General] Battle: condition 13's effect (asset record 620) shows on ",
             "kestrel: stage 12 of 18, glazed: ",
             "[General] Battle: condition 7's effect (asset record 620) shows on ",
             "kestrel: stage 13 of 18, clay-bound: ",
             "[General] Battle: a foe plays command 629 through AttackTask",
             "kestrel: stage 14 of 18, the flicker: ",
             "[General] Battle: a foe plays command 630 through AttackTask",
             "kestrel: stage 15 of 18, sooted: ",
             "[General] Battle: a foe plays command 631 through AttackTask",
             "kestrel: stage 16 of 18, warded: ",
             "[General] Battle: the countdown of condition 664 over a foe shows 8",
             "kestrel: stage 17 of 18, worn off: ",
             "[General] Battle: the countdown of condition 664 over a foe runs out",
             "[General] Event 'emberford_kiln_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.kiln.cooled: The sprites burn down to ash.",
             "kestrel: stage 18 of 18, the kiln cold: ",
             "kestrel: playthrough: 18 of 18 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts (no member is fixed): each condition on the member its stage names, doing its work.
    std::smatch match;
    const std::string member = "(Ada|Brann|Cela|Dorn)";
    EXPECT_TRUE(std::regex_search(printed, std::regex("Kiln Warmth put condition 1 on " + member +
                                                      R"( at \d+/\d+ HP: its condition switch is on)")))
        << printed;
    for (const char* shown :
         {"Ember Sheen: condition 9 on ", "Ash Glow: condition 6 on ", "Glaze: condition 13 on "}) {
        ASSERT_TRUE(std::regex_search(
            printed, match,
            std::regex(shown + member +
                       R"( at \d+/\d+ HP, its kiln-glow \(asset record 620\) shown on the member's view)")))
            << shown << "\n"
            << printed;
    }
    ASSERT_TRUE(
        std::regex_search(printed, match,
                          std::regex("Smoke Veil \\(command 624\\): the party faded from sight and showed "
                                     "again, " +
                                     member + " still ash-lit \\(condition 6\\)")))
        << printed;
    ASSERT_TRUE(std::regex_search(printed, match,
                                  std::regex("Kiln Scorch \\(condition 10\\) took a step of " + member +
                                             R"('s HP \((\d+) -> (\d+)\) and left it)")))
        << printed;
    const std::string scorched = match[1].str();
    EXPECT_LT(std::stoi(match[3].str()), std::stoi(match[2].str()));
    EXPECT_NE(printed.find("Battle: " + scorched + " takes condition 10's HP steps"), std::string::npos);
    EXPECT_NE(printed.find("Battle: condition 10's HP steps leave " + scorched), std::string::npos);
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex("Clay Bind: condition 7 holds " + member + R"( at \d+/\d+ HP fast \(busy\))")))
        << printed;
    EXPECT_NE(printed.find("Battle: condition 7's effect leaves " + match[1].str()), std::string::npos);
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("Twin Flicker put condition 14 on " + member +
                            R"( at \d+/\d+ HP: a blinking copy of its body stands beside it)")))
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("Soot put condition 16 on " + member + R"( at \d+/\d+ HP: its value -5)")))
        << printed;
    EXPECT_TRUE(std::regex_search(printed, std::regex("Kiln Ward put condition 202 on " + member)));
    // Each shown kiln-glow left its member's view: as many ends as starts.
    for (const int condition : {6, 7, 9, 13}) {
        const std::string prefix = "Battle: condition " + std::to_string(condition) + "'s effect ";
        EXPECT_EQ(play_script::CountOf(printed, prefix + "(asset record 620) shows on "), 1u) << condition;
        EXPECT_EQ(play_script::CountOf(printed, prefix + "leaves "), 1u) << condition;
    }
    // Both sprites burn out: two smoulders, each run out; the battle starts once and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "the countdown of condition 664 over a foe runs out"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_kiln' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
