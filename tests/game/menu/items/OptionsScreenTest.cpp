/*
 * Opens the sample's options page under a menu frame and walks it through tab mode and page mode
 * by clicking tabs, stepping between them and going back. The frame, the screen, its page set and
 * the two settings singletons work together: a tab click picks the page, a row in use switches the
 * frame's swipe area, and a side click writes a setting. Clicks and back requests take effect in
 * the screen's Update, which the tests call by hand through Step, so a step has to come between an
 * action and the check of its new state.
 */
#include "game/menu/items/OptionsScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/OptionTab.h"
#include "game/menu/items/OptionTabView.h"
#include "game/menu/items/OptionsHeader.h"
#include "game/menu/items/PointerEvents.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/TextRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"

namespace {

using game::OptionsScreen;
using game::items::MenuFrame;
using game::items::OptionTab;

// The sample's options page (tabs 1, 2, 3 and the leave tab 0; pages 1 to 3) under a frame with a side part
// and a swipe area, opened as the frame opens it.
class PointerOptionsScreenTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // User data and configuration live in singletons that outlast a single test, so both are
        // put into a known state before the screen opens. Cursor memory starts off, which the back
        // and side click tests rely on.
        game::UserDataManager::Instance().Clear();
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        // The side part's maker is registered before CreateSidePart needs it, and the frame is
        // complete before Open receives it.
        game::items::MenuPartMaker::Instance().Register(MenuFrame::kSidePartKey, [](eng::GameObject* root) {
            root->AddComponent<game::items::MenuSidePart>();
        });
        eng::GameObject* frameObject = eng::GameObject::CreateUI("Frame");
        frame = frameObject->AddComponent<MenuFrame>();
        frame->swipeEvents = frameObject->AddComponent<game::items::PointerEvents>();
        frame->CreateSidePart();
        eng::GameObject* root = eng::GameObject::CreateUI("Options");
        game::items::MenuFramePrefabs::BuildOptionsPage(root);
        screen = root->GetComponent<OptionsScreen>();
        screen->Open(frame);
    }
    // Runs the screen's Update the given number of times. The tests use two steps after opening or
    // going back and one after a tab click.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            screen->Update();
    }
    // The index is the tab's position and not its kind: positions 0, 1 and 2 hold kinds 1, 2 and
    // 3, and position 3 holds the leave tab of kind 0.
    OptionTab* Tab(std::size_t index) const { return screen->tabs[index].get(); }
    void Click(std::size_t tab) const { Tab(tab)->view->button->Click(); }
    game::items::OptionPage* Page() const { return screen->pageSet->currentPage(); }

    MenuFrame* frame = nullptr;
    OptionsScreen* screen = nullptr;
};

TEST_F(PointerOptionsScreenTest, TabModeStartsOnTheFirstTabAndATabClickTakesItsPage) {
    Step(2);
    EXPECT_EQ(screen->CurrentState(), OptionsScreen::kTabMode);
    EXPECT_EQ(screen->currentKind(), 1);
    EXPECT_EQ(screen->header->title->text(), Text(380));
    EXPECT_TRUE(Tab(0)->view->marked());
    EXPECT_EQ(Page()->pageKind, 1);

    // Position 1 is the tab of kind 2, so the header kind, the page and the mark must all move to
    // 2 together.
    Click(1);
    Step();
    EXPECT_EQ(screen->CurrentState(), OptionsScreen::kPageMode);
    EXPECT_EQ(screen->currentKind(), 2);
    EXPECT_EQ(Page()->pageKind, 2);
    EXPECT_TRUE(Tab(1)->view->marked());
    EXPECT_FALSE(Tab(0)->view->marked());
    EXPECT_FALSE(screen->pageSet->pages[0]->gameObject()->activeSelf()) << "the other pages are hidden";

    // Back from page mode: tab mode on the first tab without cursor memory.
    EXPECT_TRUE(screen->HandleBack());
    Step(2);
    EXPECT_EQ(screen->CurrentState(), OptionsScreen::kTabMode);
    EXPECT_EQ(screen->currentKind(), 1);
    EXPECT_FALSE(screen->HandleBack()) << "tab mode has nothing to go back to";

    // With cursor memory on the tab stays; a new Open starts at the first tab in any case.
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    Click(2);
    Step();
    screen->HandleBack();
    Step(2);
    EXPECT_EQ(screen->currentKind(), 3);
    // Memory is still on and the tab is still kind 3, so the return to kind 1 comes from Open
    // itself.
    screen->Open(frame);
    EXPECT_EQ(screen->currentKind(), 1);
}

TEST_F(PointerOptionsScreenTest, TabSteppingWrapsAtBothEnds) {
    Step(2);
    Click(2);
    Step();
    // Tab numbers run from 1 to the number of tabs, which is 4 here. The start value is read once,
    // so from tab 3 the loop makes one step and ends on 4; the next step wraps to 1, and a step
    // back from 1 wraps to 4.
    const auto tabs = static_cast<std::int32_t>(screen->tabs.size());
    for (int i = screen->tabNumber(); i < tabs; ++i)
        screen->NextTab();
    EXPECT_EQ(screen->tabNumber(), tabs);
    screen->NextTab();
    EXPECT_EQ(screen->tabNumber(), Tab(0)->kind());
    EXPECT_EQ(Page()->pageKind, 1);
    screen->PreviousTab();
    EXPECT_EQ(screen->tabNumber(), tabs);
}

TEST_F(PointerOptionsScreenTest, TheLeaveTabAsksWithoutChangingTheTabOrTheState) {
    Step(2);
    Click(3);
    Step();
    EXPECT_EQ(screen->CurrentState(), OptionsScreen::kTabMode);
    EXPECT_EQ(screen->currentKind(), 1);
    // The mark moves to the leave tab although the current kind stays 1, so the mark alone does
    // not tell which page is current.
    EXPECT_TRUE(Tab(3)->view->marked());
    EXPECT_FALSE(Tab(0)->view->marked());
    EXPECT_TRUE(screen->IsPopupOpen());
    EXPECT_TRUE(screen->IsHandlingBack()) << "the frame leaves back to the question";
    // Declining the question closes it, and the screen remains open.
    Answer(false);
    EXPECT_FALSE(screen->IsPopupOpen());
}

TEST_F(PointerOptionsScreenTest, TheSidePartHidesWhileTheScreenShowsAndRowsSwitchTheFramesInput) {
    // The side part's visibility is the opposite of the screen's, in both directions.
    screen->SetActive(true);
    EXPECT_FALSE(frame->sidePart()->gameObject()->activeSelf());
    screen->SetActive(false);
    EXPECT_TRUE(frame->sidePart()->gameObject()->activeSelf());

    Step(2);
    Click(0);
    Step();
    game::OptionRowView* view = Page()->rows.front()->view.get();
    // Begin and end form a pair: the swipe area is off while a row is in use, and without the end
    // notification it would stay off.
    view->NotifyBegin();
    EXPECT_FALSE(frame->swipeEvents->enabled());
    view->NotifyEnd();
    EXPECT_TRUE(frame->swipeEvents->enabled());

    // In page mode a side click reaches the page: cursor memory's left side switches it on.
    view->leftButton->Click();
    EXPECT_TRUE(game::ConfigManager::Instance().IsCursorMemoryOn());
    EXPECT_TRUE(game::UserDataManager::Instance().GetSettings()->GetSwitchA());
}

// The game play page is the extended one: its help panel lists the sample's six help texts of one section
// under its caption, and selecting one of its battle rows shows that row's own help text in the help box.
TEST_F(PointerOptionsScreenTest, TheGamePlayPageShowsItsHelpPanelAndARowsHelpWhenTheRowIsSelected) {
    Step(2);
    // The first tab is already current, but the click is still needed to go from tab mode into
    // page mode.
    Click(0);
    Step();
    game::items::OptionPage* page = Page();
    ASSERT_EQ(page->pageKind, 1);
    ASSERT_EQ(page->infoPanels.size(), 1u);
    const game::items::OptionInfoPanel* panel = page->infoPanels.front().get();
    EXPECT_EQ(panel->panelKind, 1);
    EXPECT_EQ(panel->caption->label->text(), "About this page");
    const std::vector<std::string> lines{
        "Up and Down choose a setting.",        "Left and Right change it.",
        "A click on a choice takes it.",        "Battle settings hold from the next battle on.",
        "The tabs at the top switch the page.", "Back leaves the options."};
    // The count is asserted before the loop, because the loop indexes the panel's rows by the
    // expected lines.
    ASSERT_EQ(panel->rows.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(panel->rows[i]->text->text(), lines[i]) << i;
        // activeInHierarchy also fails when a parent is hidden, so this proves that the line can
        // be seen and not just that its own flag is set.
        EXPECT_TRUE(panel->rows[i]->text->gameObject()->activeInHierarchy()) << i;
    }
    EXPECT_FALSE(page->applyButton) << "the game play page's rows apply at once";

    // The battle speed row (the page's fifth) selected: its help shows.
    page->SelectRow(page->rows[4].get());
    // The help box is the text's parent object, so the box's visibility is checked there and the
    // text separately.
    EXPECT_TRUE(page->helpText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(page->helpText->text(), "How fast battles run.");
}

}  // namespace
