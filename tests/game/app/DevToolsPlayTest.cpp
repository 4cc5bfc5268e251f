// The developer tools' deeper plays: the developer menu's System page (`developer_devtools_system.txt`,
// `stages devtools-system`), its Party and Field view pages (`developer_devtools_party.txt`, `stages
// devtools-party`) and its Battle page (`developer_devtools_battle.txt`, `stages devtools-battle`), each
// operation a stage whose line reads the game's own state back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

// Plays the script on a save folder of its own; the printed lines, out and err together.
std::string DevToolsPlay(const std::string& script) {
    // A local folder per call, so no script finds saves written by another test's play.
    testing_support::TempFolder temp{"kestrel-devtools"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play(script, temp.Path() / "saves", out, err);
    // The error stream is appended after the whole of the output stream, so the order between the
    // two is lost. A text written to the error stream can only be matched after everything taken
    // from the output.
    const std::string printed = out.str() + err.str();
    // EXPECT is needed because ASSERT cannot be used in a function that returns a value. The text
    // is returned after a failure too, and the caller's checks still run on it.
    EXPECT_EQ(status, game::HostRun::kSucceeded) << printed;
    return printed;
}

// Each line is found after the one before it.
void DevToolsInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = printed.find(line, at);
        // A failure here leaves this helper only; the calling test goes on to its own remaining
        // checks.
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        // The next search begins where this match begins, not past its end. Two expected texts may
        // therefore sit on one printed line, such as a stage heading and the values after it, but
        // the same text listed twice in a row does not demand two occurrences.
        at = found;
    }
}

TEST(DevToolsPlayTest, TheSystemPagesFieldsAndRowsChangeTheSettingsTheyName) {
    const std::string printed = DevToolsPlay("developer_devtools_system.txt");
    // Most headings are followed by the state read back in that stage, so a value has to appear
    // after its own heading. The speed starts at level 50 and must read 30 once typed, with the
    // slider following the field. Stage 11 has no value listed, so only its being reached is
    // checked.
    DevToolsInOrder(printed,
                    {
                        "kestrel: stage 5 of 14, the elder: ",
                        "kestrel: stage 6 of 14, the System page: ",
                        "the menu on \"System\", speed level 50, time scale 1, controller \"Standard\"",
                        "kestrel: stage 7 of 14, the speed typed: ",
                        "speed level 30, the slider at 30",
                        "kestrel: stage 8 of 14, paused: ",
                        "the global pause switch on",
                        "kestrel: stage 9 of 14, the view narrowed: ",
                        "the field camera's field of view 45, the field \"45\", the slider at 45",
                        "kestrel: stage 10 of 14, the layer scaled: ",
                        "screen layer 4 at scale 0.5, the slider at 0.5",
                        "kestrel: stage 11 of 14, the number checked: ",
                        "kestrel: stage 12 of 14, the statistics reset: ",
                        "the platform asked to reset every statistic and achievement (1 time(s))",
                        "kestrel: stage 13 of 14, the web requests reset: ",
                        "the follow-up date \"0001-01-01 00:00:00\", the follow-up value \"\"",
                        "kestrel: stage 14 of 14, the time doubled: ",
                        "the game's time scale 2",
                        "kestrel: playthrough: 14 of 14 stages reached",
                    });
    // The leading space makes the count exactly zero: without it, "10 errors)" would match as
    // well.
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(DevToolsPlayTest, ThePartyPageAddsCountsAndUnlocksAndTheFieldViewPageHidesTheActors) {
    const std::string printed = DevToolsPlay("developer_devtools_party.txt");
    // The roster is compared by order and content: adding Brann when he is already a member gives
    // a second Brann at the end, not an unchanged list. The achievement message has to be printed
    // between the headings of stages 7 and 8, before stage 8 reads its progress back as 1/1. The
    // stages that hide and show the actors are checked by their headings alone.
    DevToolsInOrder(
        printed, {
                     "kestrel: stage 5 of 12, the Party page: ",
                     "the roster Ada, Brann, Cela, Dorn; the player at map 1 (emberford) at tile (15, 6)",
                     "kestrel: stage 6 of 12, a character added: ",
                     "the roster Ada, Brann, Cela, Dorn, Brann",
                     "kestrel: stage 7 of 12, counted: ",
                     "the step counter at its cap 9999999",
                     "[General] AchievementTracker: 'ach_first_victory' achieved (kind 3, progress 1 of 1)",
                     "kestrel: stage 8 of 12, progressed: ",
                     "ach_first_victory 1/1",
                     "kestrel: stage 9 of 12, the Field view page: ",
                     "the menu on \"Field view\", battle time mode 0",
                     "kestrel: stage 10 of 12, the battle time mode: ",
                     "battle time mode 1",
                     "kestrel: stage 11 of 12, the actors hidden: ",
                     "kestrel: stage 12 of 12, the actors shown: ",
                     "kestrel: playthrough: 12 of 12 stages reached",
                 });
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(DevToolsPlayTest, TheBattlePagesConditionAndCuresReachEveryMemberAndThePartyEscapes) {
    const std::string printed = DevToolsPlay("developer_devtools_battle.txt");
    // Dorn enters at 79 of 80 HP, which gives the full cure something to restore: he must read
    // 80/80 in stage 10. The condition count goes from 0 to 1 and back to 0 at the partial cure,
    // where Ada's entry is the one compared; the full cure is compared for all four members. The
    // last stage expects the battle to end by escape, on map 2 and without a victory.
    DevToolsInOrder(printed,
                    {
                        "kestrel: stage 7 of 11, the Battle page: ",
                        "Dorn 79/80 HP, 0 conditions",
                        "kestrel: stage 8 of 11, the party conditioned: ",
                        "condition 3 on all 4 members: Ada 120/120 HP, 1 conditions",
                        "kestrel: stage 9 of 11, partly cured: ",
                        "the condition gone: Ada 120/120 HP, 0 conditions",
                        "kestrel: stage 10 of 11, fully cured: ",
                        "every member at full HP and MP: Ada 120/120 HP, 0 conditions, Brann 95/95 HP, 0 "
                        "conditions, Cela 85/85 HP, 0 conditions, Dorn 80/80 HP, 0 conditions",
                        "kestrel: stage 11 of 11, escaped: ",
                        "the battle over without a victory, 1 escape(s) counted; map 2 (mistwood_road)",
                        "kestrel: playthrough: 11 of 11 stages reached",
                    });
    // The searched text holds both streams, so the summary is found whichever of them it was
    // printed to.
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
