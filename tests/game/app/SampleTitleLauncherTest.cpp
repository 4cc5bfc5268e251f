/*
 * Builds a grouped title menu and drives the launcher its builder installs, through three opening
 * methods and the close button on the panel. The fixture makes a fresh hierarchy for each test and
 * keeps plain pointers into it. The test first checks the untouched state, then opens and closes
 * in turn, and last switches the panel through SetActive alone.
 */
#include "game/app/SampleTitleLauncher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/SampleGroupedTitlePrefabs.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "support/EngineTest.h"

namespace {

using game::GroupedTitleMenu;
using game::SampleTitleLauncher;

class SampleTitleLauncherTest : public EngineTest {
protected:
    void SetUp() override {
        root = eng::GameObject::CreateUI("GroupedTitle");
        game::SampleGroupedTitlePrefabs::BuildMenu(root);
        menu = root->GetComponent<GroupedTitleMenu>();
        launcher = root->GetComponentInChildren<SampleTitleLauncher>(true);
    }

    eng::GameObject* root = nullptr;
    GroupedTitleMenu* menu = nullptr;
    SampleTitleLauncher* launcher = nullptr;
};

// The grouped menu's builder installs the launcher; each opening shows the panel until its close button, and
// the value is the last opening's number.
TEST_F(SampleTitleLauncherTest, EachOpeningShowsItsPanelUntilClosedAndTheValueNamesIt) {
    ASSERT_NE(launcher, nullptr);
    // The menu's own link and the child search must reach the same component.
    ASSERT_EQ(menu->launcher, launcher);
    EXPECT_TRUE(launcher->IsDone());
    EXPECT_EQ(launcher->Value(), 0);
    EXPECT_FALSE(launcher->panel->activeSelf());

    // Pairs a member function with its number, so one loop body covers the openings: OpenSecond
    // goes with 2 and must label the panel "Scene 2".
    struct Case {
        void (SampleTitleLauncher::*open)();
        int value;
    };
    for (const Case& c : {Case{&SampleTitleLauncher::OpenFirst, 1}, Case{&SampleTitleLauncher::OpenSecond, 2},
                          Case{&SampleTitleLauncher::OpenThird, 3}}) {
        SCOPED_TRACE(c.value);
        (launcher->*c.open)();
        EXPECT_FALSE(launcher->IsDone());
        EXPECT_EQ(launcher->Value(), c.value);
        EXPECT_TRUE(launcher->panel->activeSelf());
        EXPECT_EQ(launcher->label->text(), "Scene " + std::to_string(c.value));
        launcher->closeButton->button->Click();
        EXPECT_TRUE(launcher->IsDone());
        // Closing ends the opening but keeps its number.
        EXPECT_EQ(launcher->Value(), c.value);
        EXPECT_FALSE(launcher->panel->activeSelf());
    }
    launcher->SetActive(true);
    EXPECT_TRUE(launcher->panel->activeSelf());
    launcher->SetActive(false);
    EXPECT_FALSE(launcher->panel->activeSelf());
}

}  // namespace
