// The road's last stage (`light_the_lantern.txt`): in the Lantern Shrine the developer flag page stands in
// for the Hollow Warden's defeat (script flag FlagA0 20), the altar's lantern plays cut-scene 100 and is lit
// (FlagA0 21), the walk home to Elder Maren, whose ending rolls the credits and goes back to the title. With
// the developer tools off the flag is never set: the lantern stays cold and the elder has no ending.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

class LanternEndingPlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("light_the_lantern.txt", developerTools); }

    // Each line found after the one before it.
    static void ExpectInOrder(const std::string& printed, std::initializer_list<const char*> lines) {
        std::size_t at = 0;
        for (const char* line : lines) {
            const std::size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
            at = found;
        }
    }
};

TEST_F(LanternEndingPlayTest, TheLanternIsLitByItsCutsceneAndTheEldersEndingGoesBackToTheTitle) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"kestrel: stage 7 of 12, battle: ", "Field: entered map 3 (lantern_shrine_1f) at tile (8, 4)",
         "Event 'lantern_lighting' started", "Cut-scene 100: played to its end on the cut-scene screen",
         "Screen fade: FadeToClear over 1 s",
         "Message story.shrine.flame: ", "Event 'lantern_lighting' ended",
         "Field: entered map 2 (mistwood_road) at tile (3, 4)", "kestrel: stage 8 of 12, Herb Tonic: ",
         "kestrel: stage 9 of 12, save: ", "Field: entered map 1 (emberford) at tile (12, 14)",
         // Only the lit lantern's flag (FlagA0 21) leads the elder's talk to her ending.
         "Event 'elder_talk' started", "Message story.ending.elder: The lantern burns on the hill again.",
         "Message story.ending.dawn: ", "Scroll panel: the roll has reached its end; the panel hides",
         "Main scene: returning to the title",
         "kestrel: stage 10 of 12, title again: ", "kestrel: playthrough: 10 of 12 stages reached"});
    EXPECT_EQ(printed.find("story.shrine.cold"), std::string::npos) << printed;
    // The flag page that stood in for the Warden's win.
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Flags A\" (7 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(LanternEndingPlayTest, BeforeTheWardenFallsTheLanternIsColdAndTheElderHasNoEnding) {
    EXPECT_NE(Run(false), HostRun::kSucceeded) << "the title never comes back";
    const std::string printed = out.str() + err.str();
    ExpectInOrder(printed, {"kestrel: stage 7 of 12, battle: ", "Event 'lantern_lighting' started",
                            "Message story.shrine.cold: The lantern is cold.",
                            "Event 'lantern_lighting' ended", "kestrel: stage 9 of 12, save: ",
                            "Event 'elder_talk' started", "Message story.elder.road: ",
                            "kestrel: playthrough stopped: stage 10 of 12 (title-again) not reached"});
    for (const char* absent :
         {"Cut-scene 100", "story.shrine.flame", "story.ending.", "Scroll panel:", "kestrel: developer menu"})
        EXPECT_EQ(printed.find(absent), std::string::npos) << absent << "\n" << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
