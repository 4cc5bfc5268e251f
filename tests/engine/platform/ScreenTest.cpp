/*
 * These tests keep apart the size of the display, the size of the window and the current
 * resolution. Size requests are applied by running a frame, so each change is followed by one
 * before its result is read.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "support/EngineTest.h"

namespace {

using eng::FullScreenMode;
using eng::Screen;

class ScreenTest : public EngineTest {};

TEST_F(ScreenTest, TheDisplayKeepsItsSizeWhateverTheWindowDoes) {
    Screen::SetDisplay(2560, 1440, {{1280, 720, 60}, {2560, 1440, 60}});
    EXPECT_EQ(eng::Display::systemWidth(), 2560);
    EXPECT_EQ(eng::Display::systemHeight(), 1440);

    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::width(), 2560) << "a change takes effect at the next frame";
    Frames(1);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(Screen::currentResolution().width, 2560) << "the desktop keeps its resolution";
    EXPECT_EQ(eng::Display::systemWidth(), 2560);

    // The display still reports 2560 by 1440 although the window is now 1280 wide, so this asks
    // for the full display size again.
    Screen::SetResolution(eng::Display::systemWidth(), eng::Display::systemHeight(),
                          FullScreenMode::ExclusiveFullScreen);
    Frames(1);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::currentResolution().height, 1440);
}

}  // namespace
