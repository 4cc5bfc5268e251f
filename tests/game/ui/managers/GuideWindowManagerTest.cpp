/*
 * Drives the guide window with forced input and direct ticks, without running frames. Open takes a
 * guide id and a close action, ticks with Decide forced turn the pages, and the closes counter
 * shows when and how often the action ran. The tests cover a plain guide, a held one and an id
 * without a record; master data must be loaded before Open can find a guide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/GuideWindowManager.h"

namespace guide_window_manager_test {

// The sample's master data: guide 1 has a title and two pages. No message tables: the texts show as
// their keys.
class GuideWindowManagerTest : public MasterDataTestBase {
protected:
    GuideWindowManagerTest() {
        eng::GameObject* managers = eng::GameObject::Create("UiManagers");
        input = managers->AddComponent<game::InputManager>();
        // Forced mode goes on first, so that the actions set by Decide are the ones the guide
        // sees.
        input->SetForced(true);
        guides = managers->AddComponent<game::GuideWindowManager>();
    }
    // A null action stands for a frame in which nothing is pressed.
    void Decide(bool pressed) { input->SetForcedAction(pressed ? &game::InputAction::Decide : nullptr); }

    game::InputManager* input = nullptr;
    game::GuideWindowManager* guides = nullptr;
    int closes = 0;
};

TEST_F(GuideWindowManagerTest, DecideTurnsThePagesAndClosesAfterTheLastRunningTheCloseActionOnce) {
    ASSERT_TRUE(LoadAll());
    guides->Open(1, [this] { ++closes; });
    EXPECT_TRUE(guides->IsBusy());
    EXPECT_EQ(guides->Title(), "guide.flight.title");
    EXPECT_EQ(guides->Pages(), (std::vector<std::string>{"guide.flight.page1", "guide.flight.page2"}));
    EXPECT_EQ(guides->PageIndex(), 0u);

    Decide(true);
    guides->Tick();
    EXPECT_EQ(guides->PageIndex(), 0u) << "the Decide of the frame it opened does not turn the page";
    Decide(false);
    guides->Tick();
    EXPECT_EQ(guides->PageIndex(), 0u) << "no input, no turn";
    Decide(true);
    guides->Tick();
    EXPECT_EQ(guides->PageIndex(), 1u);
    EXPECT_TRUE(guides->IsBusy());
    EXPECT_EQ(closes, 0);
    // Decide is still forced from the tick before. That one moved from page index 0 to 1; this one
    // finds the last of two pages and closes.
    guides->Tick();
    EXPECT_FALSE(guides->IsBusy()) << "Decide on the last page closes";
    EXPECT_EQ(closes, 1);
    guides->Tick();
    // The guide is already closed, so neither the extra tick nor this call may run the action
    // again.
    guides->Close();
    EXPECT_EQ(closes, 1) << "closed once";
}

// A held guide reaches its end at the last page's Decide: the hold flag clears, the shown flag is set and the
// guide stays open until its holder closes it.
TEST_F(GuideWindowManagerTest, AHeldGuideEndsIntoItsShownFlagAndWaitsForItsClose) {
    ASSERT_TRUE(LoadAll());
    guides->SetHoldFlag(true);
    guides->Open(1, [this] { ++closes; });
    Decide(true);
    // The first tick falls in the opening frame and is ignored, the second turns to the last page
    // and the third ends the guide.
    for (int i = 0; i < 3; ++i)
        guides->Tick();
    EXPECT_FALSE(guides->IsHeld());
    EXPECT_TRUE(guides->IsShownFlagSet());
    EXPECT_TRUE(guides->IsBusy()) << "it stays until its holder closes it";
    // Reaching the end does not run the close action of a held guide; only the Close below does.
    EXPECT_EQ(closes, 0);
    guides->Close();
    EXPECT_FALSE(guides->IsBusy());
    EXPECT_EQ(closes, 1);
    guides->ClearShownFlag();
    EXPECT_FALSE(guides->IsShownFlagSet());
}

TEST_F(GuideWindowManagerTest, AGuideWithoutARecordIsAnErrorNamingItAndLeavesNobodyWaiting) {
    ASSERT_TRUE(LoadAll());
    // Leaves a valid guide open, so the failed Open has something to replace. Its action is null,
    // so the one close counted below can only come from guide 77's action.
    guides->Open(1, nullptr);
    guides->Open(77, [this] { ++closes; });
    EXPECT_FALSE(guides->IsBusy()) << "the guide before is gone too";
    EXPECT_EQ(closes, 1) << "the close action runs at once";
    EXPECT_EQ(console().Count(eng::LogType::Error, "Guide window: no guide record 77"), 1u);
}

}  // namespace guide_window_manager_test
