// The title's display settings applied (`menus3_display.txt`, `stages menus3-display`): the display tab's
// value list takes the full-screen window, the apply key asks and Yes applies it: the configuration, the
// screen's mode and the options file follow, and the window closes (the sample's panel has no scene set to
// reload). The tab opened again starts on the applied value; the window is chosen and applied back, and a
// third time the resolution row's next size is asked from the panel's apply row and applied to the window.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuScreens3DisplayPlayTest, YesAppliesTheFullScreenWindowThenTheWindowThenAnotherSize) {
    testing_support::TempFolder temp{"kestrel-menus3-display"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menus3_display.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (
        const char* line : {
            "the settings window shows the display tab on its panel: display mode \"Window\" (0)",
            "kestrel: stage 7 of 19, the full-screen window chosen: ",
            "the panel holds display mode \"Full-Screen Window\" (2), pending; the configured display mode 0",
            "kestrel: stage 8 of 19, the display question: ",
            "[General] OptionsScreen: the options file written",
            "[General] TitleSettingsHost: the change is applied and nothing reloads; the window closes",
            "kestrel: stage 9 of 19, the full-screen window applied: ",
            "the display applied: the configured display mode 2, resolution 1920 x 1080; the screen a "
            "full-screen window of 1920 x 1080",
            "kestrel: stage 10 of 19, the display tab again: ",
            "display mode \"Full-Screen Window\" (2), resolution \"1920 x 1080 (16:9)\" (0); the configured "
            "display mode 2",
            "kestrel: stage 12 of 19, the window chosen: ",
            "the panel holds display mode \"Window\" (0), pending; the configured display mode 2",
            "[General] TitleSettingsHost: the change is applied and nothing reloads; the window closes",
            "kestrel: stage 14 of 19, the window applied: ",
            "the display applied: the configured display mode 0, resolution 1920 x 1080; the screen a window "
            "of 1920 x 1080",
            "kestrel: stage 17 of 19, another size chosen: ",
            "the panel holds the resolution \"1600 x 900 (16:9)\" (1), pending; the configured display mode "
            "0, "
            "resolution 1920 x 1080",
            "[General] TitleSettingsHost: the change is applied and nothing reloads; the window closes",
            "kestrel: stage 19 of 19, the size applied: ",
            "the size applied: the configured display mode 0, resolution 1600 x 900; the screen a window of "
            "1600 x 900",
            "kestrel: playthrough: 19 of 19 stages reached",
        }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
}

}  // namespace
