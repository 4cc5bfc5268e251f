/*
 * Drives the scroll panel commands through load, fill, roll and close, and checks which of them
 * hold the script back and for how long. The script sees the panel through the facade, while the
 * panel moves only when the test ticks its manager after each frame. Both manager names are in
 * use: manager runs the script, manager_ steps the panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/ui/facades/UiPanelFacade.h"
#include "game/ui/managers/ScrollPanel.h"
#include "game/ui/managers/UiPanelManager.h"

namespace membership_test {
namespace {

// The manager with a panel of a 1080 px viewport and a content of 3000 px, stepped after every frame as the
// UI scene root steps it.
class ScrollPanelCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        // Raises the cap on a frame's time step so that the 1 s frames below count in full; a
        // lower cap would stretch the roll over more frames.
        eng::Time::set_maximumDeltaTime(100.0f);
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        manager_ = eng::GameObject::Create("Managers")->AddComponent<game::UiPanelManager>();
        eng::GameObject* root = eng::GameObject::CreateUI("ScrollPanel");
        panel = root->AddComponent<game::ScrollPanel>();
        auto* view = root->AddComponent<game::ScrollPanelView>();
        panel->view = view;
        eng::GameObject* viewport = eng::GameObject::CreateUI("Viewport");
        viewport->transform()->SetParent(root->transform(), false);
        view->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
        view->viewport->set_sizeDelta({1920.0f, 1080.0f});
        eng::GameObject* content = eng::GameObject::CreateUI("Content");
        content->transform()->SetParent(viewport->transform(), false);
        view->content = dynamic_cast<eng::RectTransform*>(content->transform());
        view->content->set_sizeDelta({0.0f, 3000.0f});
        manager_->Adopt(panel);
    }
    // The script runs inside the frame and the panel is stepped after it, so a change made by Tick
    // reaches the script in the next frame. Returns whether the script is still running.
    bool Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        manager_->Tick();
        return manager->IsRunning();
    }
    // Frames of the length until the program ended; the number of frames it took.
    int RunFrames(double seconds, int limit) {
        int frames = 0;
        while (frames < limit && Frame(seconds))
            ++frames;
        // The frame that ended the program is not counted in the loop, hence the 1: true, true,
        // false gives 3. Reaching the limit gives limit + 1.
        return frames + 1;
    }

    game::UiPanelManager* manager_ = nullptr;
    game::ScrollPanel* panel = nullptr;
};

TEST_F(ScrollPanelCommandsTest, LoadFillStartAndTheWaitEndsTheFrameAfterThePanelFinished) {
    Start({"LoadScrollPanel", "WaitScrollPanelLoaded"});
    EXPECT_FALSE(game::UiPanelFacade::Instance().IsLoaded());
    RunFrames(0.01, 10);
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(game::UiPanelFacade::Instance().IsLoaded());

    // The fill yields until its callback (0.5 s after the items, one more frame), then goes on.
    Start({"FillScrollPanel1", "StartScrollPanel80"});
    ASSERT_TRUE(Frame(0.01));
    // Only 0.31 s have passed, less than the 0.5 s the fill waits.
    ASSERT_TRUE(Frame(0.3)) << "still filling";
    RunFrames(0.3, 10);
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(panel->IsBusy()) << "the roll was asked and the start went on at once";
    EXPECT_EQ(panel->GetDuration(), 80.0f);

    Start({"WaitScrollPanelEnd"});
    int frames = 0;
    // Frames of 1 s make the count equal the seconds rolled; 200 bounds a roll that never
    // finishes.
    while (Frame(1.0) && frames < 200) {
        ++frames;
        if (panel->IsFinished())
            break;
    }
    EXPECT_NEAR(frames, 80, 3) << "about 80 s of rolling";
    ASSERT_TRUE(panel->IsFinished());
    ASSERT_TRUE(manager->IsRunning()) << "the wait sees the finish in the next frame";
    EXPECT_FALSE(Frame(0.01));
    EXPECT_EQ(panel->GetState(), 0) << "the panel closed";
}

TEST_F(ScrollPanelCommandsTest, AFillOnAnUnloadedPanelAndAWaitWithNoRollGoOnAtOnce) {
    // Nothing here loads the panel first, so each command must pass through without waiting for
    // it.
    RunToEnd({"FillScrollPanel6", "WaitScrollPanelEnd", "StartScrollPanel09"}, 1);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(panel->GetRequestedState(), 0) << "a start before the load changes nothing";
}

}  // namespace
}  // namespace membership_test
