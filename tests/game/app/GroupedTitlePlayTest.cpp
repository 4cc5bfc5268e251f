#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// title_grouped_new_game.txt: a build with the grouped title setting shows the grouped title menu in place of
// the key-driven one. The face's click opens the top group; Scenes shows the second group, whose second scene
// opens the sample's launcher panel, whose Close brings the group back (it takes input again: its Back shows
// the top again); Other the third group, whose Language opens the settings panel's language page, which the
// configured language's row closes without a question; Settings (in the third group) the fourth group, whose
// Display opens the display filter page, closed by its back; New Game opens the new-game panel, which starts
// the game on the field.
class GroupedTitlePlayTest : public play_script::PlayFixture {};

TEST_F(GroupedTitlePlayTest,
       TheGroupedMenuStepsThroughItsGroupsAndSettingsPagesAndItsNewGameReachesTheField) {
    ASSERT_EQ(PlayScript("title_grouped_new_game.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line : {"Title: the loading set is told 'Title' is up",
                             "Grouped title menu: the top group is shown",
                             "Grouped title menu: the second group (scenes) is shown",
                             "Title launcher: the second scene is opened",
                             "Title launcher: the second scene is closed",
                             "Grouped title menu: the second group (scenes) is shown",
                             "Grouped title menu: the top group is shown",
                             "Grouped title menu: the third group (other) is shown",
                             "Grouped title menu: the language page is open",
                             "Grouped title menu: the settings panel has closed",
                             "Grouped title menu: the top group is shown",
                             "Grouped title menu: the third group (other) is shown",
                             "Grouped title menu: the fourth group (settings) is shown",
                             "Grouped title menu: the display filter page is open",
                             "Grouped title menu: the settings panel has closed",
                             "Grouped title menu: the top group is shown",
                             "Grouped title menu: the new-game panel is open",
                             "New game: set up",
                             "Event 'opening' ended",
                             "Field: entered map 1 (emberford)"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    // The key-driven title never comes up in this build.
    EXPECT_EQ(printed.find("Title menu:"), std::string::npos) << printed;
    // Off the network no notice is known: the news button stays hidden and no page opens.
    EXPECT_EQ(printed.find("Web page:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// title_grouped_notice.txt: on a network whose notice service names notice 3, start-up keeps the answer and
// the face shows the news button; its click opens the notice page of the configured language in the
// platform's web view stand-in, which says once that it cannot show pages; the page's Close hides it, and the
// face then opens the top group.
TEST_F(GroupedTitlePlayTest, TheNewsButtonOpensTheServicesNoticeInTheWebViewAndItsCloseHidesIt) {
    ASSERT_EQ(PlayScript("title_grouped_notice.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"kestrel: network: reachable; the notice service answers with",
          "Title: the loading set is told 'Title' is up",
          "Web page: opening https://notice.kestrel-game.example/notice/3/en.html", "Web view: margins left",
          "Web page: closed by the player", "Grouped title menu: the top group is shown"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    // One page, one stand-in web view: the view is set up on the first open only.
    const std::size_t opened = printed.find("Web page: opening ");
    EXPECT_EQ(printed.find("Web page: opening ", opened + 1), std::string::npos) << printed;
    // The stand-in's one error line, the run's only one.
    EXPECT_NE(err.str().find("[Error] WebViewShim: the web view is not available on this platform"),
              std::string::npos)
        << err.str();
    EXPECT_NE(printed.find(" 1 errors)"), std::string::npos) << printed;
}

// The same title without the setting is the key-driven one: the grouped menu says nothing.
TEST_F(GroupedTitlePlayTest, WithoutTheSettingTheTitleIsTheKeyDrivenOne) {
    ASSERT_EQ(PlayScript("title_new_game.txt"), HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_EQ(out.str().find("Grouped title menu:"), std::string::npos) << out.str();
}

}  // namespace
