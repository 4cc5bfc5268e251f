// The chapter banner in the running game: the host's keys start a new game, walk out onto Mistwood Road and
// read the milestone below the party's arrival; its event shows the road's banner on the caption overlay
// and waits until the banner has faded out before it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/ui/managers/CaptionBannerPanel.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/PopupTextFacade.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "support/EngineTest.h"

namespace {

class RoadMilestonePlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
};

TEST_F(RoadMilestonePlayTest, TheMilestoneShowsTheChapterBannerAndItsEventWaitsForTheBannerToClose) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/read_road_milestone.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'mistwood_milestone' started"); }, 1300))
        << "Down and decide on the road read the milestone";
    host.RunFrames(2);

    ASSERT_TRUE(game::TextPanelOverlay::HasInstance());
    game::TextPanelOverlay* overlay = game::TextPanelOverlay::Instance().get();
    auto* panel = dynamic_cast<game::CaptionBannerPanel*>(overlay->view());
    ASSERT_NE(panel, nullptr) << "the sample's caption overlay is a banner panel";
    ASSERT_TRUE(panel->banner && panel->banner->parts.label);
    EXPECT_TRUE(game::PopupTextFacade::Instance().IsShowing());
    EXPECT_EQ(panel->banner->parts.label->text(), "The road goes on.");
    EXPECT_FALSE(Logged("Event 'mistwood_milestone' ended")) << "the event waits while the banner shows";

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'mistwood_milestone' ended"); }, 700))
        << "the banner closes after its fades and hold";
    EXPECT_FALSE(game::PopupTextFacade::Instance().IsShowing());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_FALSE(Logged("has no handler for the command")) << "the shared table holds the banner's command";
}

}  // namespace
