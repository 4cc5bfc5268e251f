// The menu screens' last paths: the grouped title's store link clicked on its face and its news button over
// the Scenes group (`ptrmenu_store_link.txt`, `stages ptrmenu-link`), and the field menu's options page
// quitting the game by the quit question's Yes (`ptrmenu_options_quit.txt`, `stages ptrmenu-quit`), and the
// key-driven item page's target picker by the mouse (`ptrmenu_picker_click.txt`, `stages ptrmenu-picker`).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuScreensPlayTest, TheStoreLinkOpensTheStoresAddressAndTheNewsOpensOverTheScenesGroup) {
    testing_support::TempFolder temp{"kestrel-ptrmenu-link"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ptrmenu_store_link.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 2 of 7, the title's face: ",
        "the grouped title is on its face with the store link shown",
        "[General] Grouped title menu: opening https://store.kestrel-game.example/kestrel",
        "kestrel: stage 3 of 7, the store link: ",
        "the store link opens https://store.kestrel-game.example/kestrel (the address the application was "
        "given: https://store.kestrel-game.example/kestrel), the title still on its face",
        "kestrel: stage 4 of 7, the top group: ",
        "kestrel: stage 5 of 7, the Scenes group: ",
        "[General] Web page: opening https://notice.kestrel-game.example/notice/3/en.html",
        "kestrel: stage 6 of 7, the news over the Scenes group: ",
        "the news button opens the notice https://notice.kestrel-game.example/notice/3/en.html over the "
        "Scenes "
        "group",
        "kestrel: stage 7 of 7, the news closed: ",
        "the notice is hidden, the Scenes group still shown",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // One click, one address: the face under the link took no click with it; the notice opened once.
    EXPECT_EQ(play_script::CountOf(printed, "Grouped title menu: opening "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Web page: opening "), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuScreensPlayTest, TheQuitQuestionsYesQuitsTheGameFromTheOptionsPage) {
    testing_support::TempFolder temp{"kestrel-ptrmenu-quit"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ptrmenu_options_quit.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 7, the options page: ",
        "kestrel: stage 6 of 7, the quit question: ",
        "the quit question is open over the quit row (option 22), the game running",
        "kestrel: stage 7 of 7, the game quit: ",
        "the question's Yes closed it and the game asked the application to quit",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The Yes quits; it does not go back to the title.
    EXPECT_EQ(printed.find("Options: back to the title"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuScreensPlayTest, AClickOnAMembersPanelMovesThePickersCursorAndASecondOneAsksForTheItem) {
    testing_support::TempFolder temp{"kestrel-ptrmenu-picker"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ptrmenu_picker_click.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 7, the target picker: ",
        "the picker of item 1 chooses one of 4 members, the cursor on the first",
        "kestrel: stage 6 of 7, a member pointed: ",
        "the click moved the cursor to the second member, nothing used",
        "[General] Item: Herb Tonic would change nothing on Brann; refused",
        "kestrel: stage 7 of 7, the pointed member clicked: ",
        "the picker stays on the second member, the bag as it was",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The first click only points: the one item line comes from the second.
    EXPECT_EQ(play_script::CountOf(printed, "[General] Item: Herb Tonic"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
