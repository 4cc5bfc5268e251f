// The overlay hosts' views in the running game: the UI scene makes the countdown's read-out, the notice's
// banner and the text sequence's panel from the sample's prefabs, and walking onto Emberford's east lookout
// names the place in the banner, which fades in, holds while the notice shows and fades out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/CountdownDisplay.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/NoticeBannerPanel.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/panels/SequenceLinesPanel.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"
#include "support/EngineTest.h"

namespace {

class OverlayViewsPlayTest : public EngineTest {
protected:
    void Play(const char* file, int frames) {
        const std::filesystem::path path = testing_support::SourceRoot() / "apps/kestrel/input" / file;
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(boot_test::ReadText(path), frames, warnings));
        boot_test::Boot(host);
    }
    // The console's entries of any type that hold the text.
    std::size_t Lines(const std::string& text) {
        std::size_t count = 0;
        for (const eng::LogEntry& entry : console().entries())
            count += entry.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(OverlayViewsPlayTest, TheEastLookoutNamesThePlaceInTheNoticeBanner) {
    Play("walk_east_lookout.txt", 1300);
    ASSERT_TRUE(host.RunUntil([] { return game::BannerOverlayHost::Instance().view() != nullptr; }, 600))
        << "the banner is made from the sample's prefab";
    auto* panel = dynamic_cast<game::NoticeBannerPanel*>(game::BannerOverlayHost::Instance().view());
    ASSERT_NE(panel, nullptr);
    game::FadeTextBanner* banner = panel->banner.get();
    ASSERT_NE(banner, nullptr) << "the copy's banner is its own";
    EXPECT_EQ(banner->gameObject(), panel->gameObject());
    EXPECT_FALSE(panel->IsShowing()) << "hidden once made";

    ASSERT_TRUE(host.RunUntil([panel] { return panel->IsShowing(); }, 1300))
        << "the lookout's event names it";
    EXPECT_EQ(panel->text(), "Emberford – East Lookout");
    EXPECT_EQ(panel->displayMode(), game::BannerOverlayHost::kDisplayMode);
    ASSERT_TRUE(host.RunUntil([banner] { return banner->CurrentState() == 2; }, 60)) << "faded in, holding";
    EXPECT_EQ(banner->parts.label->text(), "Emberford – East Lookout");
    EXPECT_FLOAT_EQ(banner->parts.group->alpha(), 1.0f);

    // The notice closes after its two seconds: the banner fades out and is done.
    ASSERT_TRUE(host.RunUntil([banner] { return banner->CurrentState() == 4; }, 240));
    EXPECT_FALSE(game::BannerOverlayHost::Instance().IsShown());
    EXPECT_FLOAT_EQ(banner->parts.group->alpha(), 0.0f);
    EXPECT_EQ(Lines("Notice banner: "), 1u) << "one show";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The countdown's read-out is made at start-up and kept hidden while no countdown is set for display; the
// game's own countdowns (the events') are not set for display, so it stays hidden over them.
TEST_F(OverlayViewsPlayTest, TheCountdownReadOutIsMadeFromTheSamplesPrefabAndStaysHidden) {
    Play("title_new_game.txt", 1200);
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::CountdownOverlayHost::HasInstance() &&
                   game::CountdownOverlayHost::Instance()->view() != nullptr;
        },
        600))
        << "the read-out is made from the sample's prefab";
    auto* display = dynamic_cast<game::CountdownDisplay*>(game::CountdownOverlayHost::Instance()->view());
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->labels.get(), nullptr);
    EXPECT_EQ(display->labels->gameObject(), display->gameObject()) << "the copy's labels are its own";
    EXPECT_FALSE(display->gameObject()->activeSelf());
    ASSERT_TRUE(host.RunUntil([] { return boot_test::MainState() == 3; }, 1200))
        << "the field after New Game";
    EXPECT_FALSE(display->gameObject()->activeSelf());
    EXPECT_EQ(Lines("names no countdown view"), 0u);
}

// The text sequence overlay loads its panel when the UI scene starts: four timed notice lines, initialised
// (idle, every line empty) and stepped every frame while nothing plays a sequence on them.
TEST_F(OverlayViewsPlayTest, TheTextSequencePanelIsMadeFromTheSamplesPrefabAndWaitsIdle) {
    Play("title_new_game.txt", 1200);
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::TextSequenceOverlay::HasInstance() &&
                   game::TextSequenceOverlay::Instance()->view() != nullptr;
        },
        600))
        << "the panel is made from the sample's prefab";
    auto* panel = dynamic_cast<game::SequenceLinesPanel*>(game::TextSequenceOverlay::Instance()->view());
    ASSERT_NE(panel, nullptr);
    game::TimedNoticeLines* lines = panel->lines.get();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->gameObject(), panel->gameObject()) << "the copy's lines are its own";
    ASSERT_NE(lines->view.get(), nullptr);
    EXPECT_EQ(lines->view->labels.size(), 4u);
    EXPECT_TRUE(lines->view->gameObject()->transform()->IsChildOf(
        game::TextSequenceOverlay::Instance()->gameObject()->transform()));
    ASSERT_TRUE(host.RunUntil([] { return boot_test::MainState() == 3; }, 1200))
        << "the field after New Game";
    EXPECT_EQ(lines->CurrentState(), 0) << "idle";
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_FALSE(panel->IsDone());
    for (const eng::Ref<eng::Text>& label : lines->view->labels) {
        EXPECT_EQ(label->text(), "");
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_FALSE(label->raycastTarget()) << "a pointer goes through the lines";
    }
    EXPECT_EQ(Lines("names no panel for ui_system/SequencePanel"), 0u);
    EXPECT_EQ(Lines("no panel from the prefab ui_system/SequencePanel"), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
