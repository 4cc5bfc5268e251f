// The grouped title's way back (`menus3_return.txt`, `stages menus3-return`, after `title_new_game.txt`): the
// Scenes group's third scene opens the launcher's panel and its Close shows the group again, then its first
// scene, which the saved game opens, the same way; the load panel
// loads the saved game; the field menu's options page asks whether to return to the title and Yes sets the
// grouped title up again on its face, whose click opens the top group.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

class MenuScreens3ReturnPlayTest : public play_script::PlayFixture {};

TEST_F(MenuScreens3ReturnPlayTest, TheThirdSceneOpensAndClosesAndTheGameReturnsToTheGroupedTitle) {
    ASSERT_EQ(PlayScript("title_new_game.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const int status = PlayScript("menus3_return.txt");
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 3 of 16, the Scenes group: ",
        "[General] Title launcher: the third scene is opened",
        "kestrel: stage 4 of 16, the third scene: frame ",
        "the launcher shows scene 3, the grouped title waits on it",
        "[General] Title launcher: the third scene is closed",
        "[General] Grouped title menu: the second group (scenes) is shown",
        "kestrel: stage 5 of 16, the third scene closed: ",
        "[General] Title launcher: the first scene is opened",
        "kestrel: stage 6 of 16, the first scene: ",
        "the launcher shows scene 1, the grouped title waits on it",
        "[General] Title launcher: the first scene is closed",
        "kestrel: stage 7 of 16, the first scene closed: ",
        "[General] Grouped title menu: the top group is shown",
        "kestrel: stage 11 of 16, the slot loading: ",
        "kestrel: stage 12 of 16, the loaded game: ",
        "kestrel: stage 13 of 16, the options page: ",
        "the cursor on row 0 (option 21 \"Return to Title\")",
        "kestrel: stage 14 of 16, the return question: ",
        "[General] Options: back to the title (main state 14)",
        "[General] Main scene: title scene set current",
        "kestrel: stage 15 of 16, the grouped title again: ",
        "[General] Grouped title menu: the top group is shown",
        "kestrel: stage 16 of 16, the top group once more: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
