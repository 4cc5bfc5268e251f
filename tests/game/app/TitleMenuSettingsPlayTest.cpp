// The title's settings window beyond its first tabs (`titlemenu_settings.txt`, `stages titlemenu-settings`):
// the Other and Settings groups left by cancel, the display tab's value list giving a pending display mode,
// its apply question declined, the leave question declined and then answered yes, the pad's key configuration
// opened and closed, and the Scenes group left.
// Nothing is applied: the display stays as configured and no options file is written.
//
// The grouped title's pages (`titlemenu_grouped.txt`, `stages titlemenu-grouped`): the web link opens the
// site's address; German is picked on the language page, asked about and declined; the display filter
// page's choices turn the smoothing on and off again. The language and the smoothing end as they began.
//
// The pointer shop's buy-and-equip (`titlemenu_shop.txt`, `stages titlemenu-shop`): the Cleave scroll opens
// the members' slot rows, Ada's first slot is chosen and the price paid: the slot holds Cleave; Leave ends
// the visit.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TitleMenuSettingsPlayTest, TheDisplayTabsChangeIsAskedDeclinedAndLeftWithNothingApplied) {
    testing_support::TempFolder temp{"kestrel-titlemenu-settings"};
    std::ostringstream out;
    std::ostringstream err;
    const std::filesystem::path saves = temp.Path() / "saves";
    const int status = play_script::Play("titlemenu_settings.txt", saves, out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 2 of 21, title: ",
        "kestrel: stage 3 of 21, the Other group: ",
        "kestrel: stage 4 of 21, the main menu again: frame ",
        "kestrel: stage 6 of 21, the Settings group: frame ",
        "kestrel: stage 7 of 21, the Settings group left: frame ",
        "kestrel: stage 9 of 21, the display tab: frame ",
        "display mode \"Window\" (0), resolution \"1920 x 1080 (16:9)\" (0); the configured display "
        "mode 0",
        "kestrel: stage 10 of 21, the display values: frame ",
        "the value list shows 3 rows, its cursor on \"Item 0: Window\"",
        "kestrel: stage 11 of 21, another display value: frame ",
        "the panel holds a pending change: display mode \"Full Screen\" (1), resolution \"1920 x 1080 "
        "(16:9)\" (0); the configured display mode 0",
        "kestrel: stage 12 of 21, the display question: ",
        "kestrel: stage 13 of 21, the display kept: frame ",
        "nothing applied: the configured display mode 0",
        "kestrel: stage 14 of 21, the leave question: ",
        "kestrel: stage 15 of 21, the leave question declined: frame ",
        "the window stays on the display panel, its change still pending",
        "kestrel: stage 16 of 21, the leave question again: ",
        "kestrel: stage 17 of 21, the window left: frame ",
        "the window is closed, the title on its Settings group and nothing pending; the configured "
        "display mode 0",
        "kestrel: stage 18 of 21, the pad's controls: frame ",
        "the settings window shows the pad's key configuration (\"Gamepad Controls\")",
        "kestrel: stage 19 of 21, the pad's controls left: frame ",
        "the title shows its Settings group, the settings window closed",
        "kestrel: stage 20 of 21, the Scenes group: ",
        "kestrel: stage 21 of 21, the main menu at last: ",
        "kestrel: playthrough: 21 of 21 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Declining and leaving write nothing: the save folder holds no options file.
    EXPECT_FALSE(std::filesystem::exists(saves) && !std::filesystem::is_empty(saves)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(0 warnings, 0 errors)"), std::string::npos) << printed;
}

TEST(TitleMenuSettingsPlayTest, TheGroupedTitlesLanguageIsDeclinedAndItsFilterTurnedOnAndOffAgain) {
    testing_support::TempFolder temp{"kestrel-titlemenu-grouped"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("titlemenu_grouped.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 2 of 13, the top group: frame ",
        "the grouped title shows its top group; the language English (2), smoothing off",
        "kestrel: stage 4 of 13, the web link: frame ",
        "the web link opens https://kestrel.example.org/de/, the third group staying",
        "kestrel: stage 5 of 13, the language page: frame ",
        "kestrel: stage 6 of 13, another language: frame ",
        "German (5) is picked, not yet applied; the language English (2), smoothing off",
        "kestrel: stage 7 of 13, the language question: frame ",
        "the page asks whether to change the language to German",
        "kestrel: stage 8 of 13, the language kept: frame ",
        "the page back on the configured language; the language English (2), smoothing off",
        "kestrel: stage 9 of 13, the top group again: frame ",
        "kestrel: stage 10 of 13, the display filter page: frame ",
        "the display filter page is open on its second choice; the language English (2), smoothing off",
        "kestrel: stage 11 of 13, smoothing on: frame ",
        "the first choice is taken; the language English (2), smoothing on",
        "kestrel: stage 12 of 13, smoothing off: frame ",
        "the second choice is taken; the language English (2), smoothing off",
        "kestrel: stage 13 of 13, the page left: frame ",
        "the settings panel is closed, the top group shown; the language English (2), smoothing off",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find("(0 warnings, 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(TitleMenuSettingsPlayTest, ThePointerShopBuysTheCleaveScrollIntoTheChosenSlotOfAda) {
    testing_support::TempFolder temp{"kestrel-titlemenu-shop"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("titlemenu_shop.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 9, the shop: frame ",
        "the pointer shop sells 7 goods; Ada's first slot holds ability 0; money 200",
        "kestrel: stage 6 of 9, the members' slots: frame ",
        "the members' slot rows show 3 slots that may take the scroll",
        "kestrel: stage 7 of 9, the price: frame ",
        "the price is asked for member 1's slot 1 (holding item 0)",
        "Shop: bought 1 x Cleave, money 150",
        "kestrel: stage 8 of 9, Cleave learnt: frame ",
        "Ada's first slot holds Cleave (ability 18); money 150 (at first 200)",
        "kestrel: stage 9 of 9, the shop left: frame ",
        "the shop is closed and its event ended; party: ",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
