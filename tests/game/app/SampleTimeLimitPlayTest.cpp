// The field's time-limit display in the booted game: the UI scene's display makes its frame and read-out from
// the sample's prefabs, and the read-out counts the main countdown down while it is set for display.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/CountdownDisplay.h"
#include "game/ui/managers/TimeLimitFrame.h"
#include "game/ui/managers/TimeLimitHud.h"
#include "support/EngineTest.h"

namespace {

class SampleTimeLimitPlayTest : public EngineTest {};

TEST_F(SampleTimeLimitPlayTest, TheFieldDisplayIsMadeFromTheSamplePrefabsAndShowsTheMainCountdown) {
    boot_test::Boot(host);
    ASSERT_TRUE(
        host.RunUntil([] { return boot_test::DataReady() && game::TimeLimitHud::HasInstance(); }, 1200));
    game::TimeLimitHud* hud = game::TimeLimitHud::Instance().get();
    ASSERT_NE(hud, nullptr);
    hud->Setup();
    ASSERT_TRUE(host.RunUntil([hud] { return hud->display() != nullptr; }, 120))
        << "the frame and the read-out load and are made";

    auto* display = dynamic_cast<game::CountdownDisplay*>(hud->display());
    ASSERT_NE(display, nullptr) << "the read-out is the countdown display";
    auto* frame = dynamic_cast<game::TimeLimitFrame*>(hud->frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(display->transform()->parent(), frame->GetContent()->transform())
        << "under the frame's content";
    EXPECT_NE(frame->GetContent(), frame->gameObject()) << "the prefab's own content object";
    ASSERT_NE(display->labels.get(), nullptr) << "the copy's labels are its own";
    EXPECT_EQ(display->labels->gameObject(), display->gameObject());
    EXPECT_FALSE(display->gameObject()->activeSelf()) << "hidden until a countdown is set for display";

    // 95 seconds, set for display: the next step shows it as minutes and seconds.
    game::TimerManager::Instance().SetMainTimer(95.0f, {1}, std::nullopt, 1);
    hud->Tick();
    EXPECT_TRUE(display->gameObject()->activeSelf());
    EXPECT_EQ(display->labels->minutesLabel->text(), "01");
    EXPECT_EQ(display->labels->separatorLabel->text(), ":");
    EXPECT_NE(display->labels->secondsLabel->text(), "");

    game::TimerManager::Instance().ClearMainTimer();
    hud->Tick();
    EXPECT_FALSE(display->gameObject()->activeSelf());
    // Set up once: a second call makes nothing more.
    hud->Setup();
    EXPECT_EQ(hud->display(), display);
}

}  // namespace
