// The side fight at Mistwood Road's fairy ring (`fairy_ring.txt`, `stages fairy-ring`): the ring's event
// starts formation 420; the Puffcap's ripening count (664) runs down to its burst and its Spell Puff (668)
// marks a member; the Ring Warden's spores (665) mark a member and wear off, its rooting (673) holds a member
// busy and lets go, its dance (630) has a member choose its own commands, its toll (671) counts down over a
// member who then sleeps in the ring (34), and its Regrow (680) brings its HP back to full; the battle won
// brings the return event's line.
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

// One play script runs to its end, and its printed log is then checked in two ways. An ordered
// walk through the log fixes the sequence of stages and battle messages, after which separate
// searches over the whole log check what each condition did. Those later searches don't depend on
// order, so a fact printed in the wrong stage would still satisfy them.
TEST(FairyRingPlayTest, TheRingsFoesPutTheirConditionsOnAndEachDoesWhatItSays) {
    testing_support::TempFolder temp{"kestrel-fairy-ring"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("fairy_ring.txt", temp.Path() / "saves", out, err);
    // The error text is joined after all of the normal output, so positions in this string give
    // the print order only within each stream. The string also has to outlive `match` below, which
    // keeps iterators into it.
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    // Other output may stand between two listed lines. Entries stop before whatever the test
    // leaves open, such as a stage's facts or, for condition 671, the holder's name.
    for (const char* line : {
             "kestrel: stage 5 of 22, Mistwood Road: ",
             "[General] Event 'mistwood_ring' started",
             "[General] Message field.ring.wakes: A ring of toadstools glows in the grass.",
             "[General] Event: a fixed battle with formation 420 starts at tile (16, 1)",
             "kestrel: stage 6 of 22, the fairy ring: ",
             "[General] Battle: a foe plays command 425 through AttackTask",
             "[General] Battle: the countdown of condition 664 over a foe shows 8",
             "kestrel: stage 7 of 22, ripening: ",
             "kestrel: stage 8 of 22, spored: ",
             "kestrel: stage 9 of 22, spellbound: ",
             "[General] Battle: the countdown of condition 664 over a foe runs out",
             "kestrel: stage 10 of 22, burst: ",
             "kestrel: stage 11 of 22, the spores gone: ",
             "kestrel: stage 12 of 22, rooted: ",
             "kestrel: stage 13 of 22, dazed: ",
             "kestrel: stage 14 of 22, the toll: ",
             "kestrel: stage 15 of 22, regrown: ",
             "[General] Battle: the countdown of condition 671 over ",
             "kestrel: stage 16 of 22, the toll run out: ",
             "kestrel: stage 17 of 22, ring-bound: ",
             "kestrel: stage 18 of 22, snared: ",
             "kestrel: stage 19 of 22, stepped out: ",
             "kestrel: stage 20 of 22, whirled: ",
             "[General] Battle: a foe plays command 430 through AttackTask",
             "kestrel: stage 21 of 22, the last toll: ",
             "[General] Event 'mistwood_ring_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.ring.settled: The spores settle.",
             "kestrel: stage 22 of 22, the ring settled: ",
             "kestrel: playthrough: 22 of 22 stages reached",
         }) {
        // The search resumes where the last match starts, not past its end. Two equal neighbours
        // in the list would therefore both be met by a single printed line, so neighbouring
        // entries have to differ.
        const std::size_t found = printed.find(line, at);
        // A miss must end the test here, because carrying `npos` on as the next start would make
        // every later line fail too.
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts (no damage figure is fixed): each condition shown, ticking, ending or changing what
    // its holder does.
    const std::string member = "(Ada|Brann|Cela|Dorn)";
    // Each search that is given `match` overwrites it, so its groups are read before the next such
    // search.
    std::smatch match;
    // Searches whose groups are read afterwards use ASSERT: after a failed search the groups are
    // empty, and `std::stoi` throws on an empty string.
    ASSERT_TRUE(std::regex_search(
        printed, match, std::regex(R"(over the Puffcap: its count shown from (\d+) down to (\d+))")))
        << printed;
    EXPECT_EQ(match[1].str(), "8");
    EXPECT_LT(std::stoi(match[2].str()), 8);
    // `member` brings its own capturing parentheses. That does no harm here, since this search
    // keeps no groups.
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("Spore Ring dusted " + member +
                            R"( with spores \(condition 665\): the view's mark shows "Spored")")))
        << printed;
    EXPECT_TRUE(
        std::regex_search(printed, std::regex("Spell Puff spellbound " + member +
                                              R"( \(condition 668\): the view's mark shows "Spellspore")")))
        << printed;
    EXPECT_NE(
        printed.find(
            "the ripening's count from 8 down to 0 ran out: the Puffcap burst, knocked out (condition 5)"),
        std::string::npos);
    // The name is matched with `\w+` rather than `member`, whose parentheses would become group 1
    // and push the frame count to group 2.
    ASSERT_TRUE(
        std::regex_search(printed, match, std::regex(R"(the spores wore off \w+ after (\d+) frames)")));
    // 12 * 60 is 720 frames. It is a lower bound, so a longer wait also passes.
    EXPECT_GE(std::stoi(match[1].str()), 12 * 60) << "twelve seconds of condition time at the least";
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("Rooting Spores held " + member +
                            R"( still and busy \(condition 673\) for \d+ frames, then let go)")));
    // The dot does not match a line break, so the last group takes the rest of the printed line.
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Ring Dance dazed \w+ \(condition 630\) for \d+ frames: commands of its own choosing (.+))")));
    EXPECT_NE(match[1].str(), "none") << "the dazed member acts by itself";
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(R"(the fairy toll \(condition 671\) over \w+: its count shown from (\d+))")));
    EXPECT_EQ(match[1].str(), "19");
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(R"(Regrow \(condition 680\) played over the Ring Warden: its HP (\d+) -> (\d+)/(\d+))")));
    EXPECT_LT(std::stoi(match[1].str()), std::stoi(match[2].str())) << "worn down before it regrew";
    // Both checks are needed: "50 -> 200/200" passes, "200 -> 200/200" fails the one above, and
    // "50 -> 120/200" fails this one.
    EXPECT_EQ(match[2].str(), match[3].str()) << "full HP again";
    EXPECT_TRUE(
        std::regex_search(printed, std::regex(R"(the toll's count from 19 down to 0 ran out: )" + member +
                                              R"( asleep in the ring \(condition 34\), 0 HP)")));
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(Ring Bind held the Ring Warden still and busy \(condition 625, a listed monster's motions\))")));
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("Toadstool Snare held " + member +
                            R"( still and busy \(condition 675\) for \d+ frames, then let go)")));
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(Ring Step hid the Ring Warden in the ring \(condition 657: its body hidden, busy\) for \d+ frames; its body is shown again)")));
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Toadstool Whirl whirled \w+ \(condition 676\) for \d+ frames: commands ordered from the random pool (.+))")));
    // `regex_match` must cover the whole captured text: "1, 7, 9" passes, while "1, 3", "17" and
    // "none" fail.
    EXPECT_TRUE(std::regex_match(match[1].str(), std::regex(R"([179](, [179])*)")))
        << "only the pool's commands: " << match[1].str();
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the Last Toll \(condition 679\) held the Ring Warden busy for \d+ frames and took its HP (\d+) -> 0)")));
    EXPECT_GT(std::stoi(match[1].str()), 0) << "the doom, not the party's blows, took the Warden down";
    // Each ripening count once, down a step at a time; the battle starts once.
    for (int count = 8; count >= 0; --count)
        EXPECT_EQ(
            play_script::CountOf(printed, "condition 664 over a foe shows " + std::to_string(count) + "\n"),
            1u)
            << count;
    // The closing quote keeps the return event 'mistwood_ring_won' out of this count.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_ring' started"), 1u);
    // The comma and space before the zero keep a count such as "10 exceptions" from matching.
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
