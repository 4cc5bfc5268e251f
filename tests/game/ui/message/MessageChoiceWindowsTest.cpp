/*
 * Checks the two anchored answer windows, one for a list of options and one for a yes or no, and
 * the presenter that picks between them and the list window. A show fills the panel and marks the
 * window busy, the next Step opens it, and a decide writes the index to the script variables and
 * closes it. The panels hang on anchors of the current message view, so a message has to be shown
 * first; without one the windows stay idle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/ui/message/ChoicePresenter.h"
#include "game/ui/message/ChoiceWindowFixture.h"

namespace {

using game::AnchoredListWindow;
using game::ChoicePresenter;
using Texts = std::vector<std::string>;

class MessageChoiceWindowsTest : public ChoiceWindowFixture {
protected:
    // The message is shown last, once the panels exist, and supplies the anchors that the tests'
    // shows depend on.
    MessageChoiceWindowsTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
        Show("Which way?");
    }
};

TEST_F(MessageChoiceWindowsTest, PickingAnOptionWritesItsIndexAndClosesInTheSameStep) {
    ChoicePresenter::Instance().Show(3, {"North", "East", "South"});
    EXPECT_TRUE(choice->IsBusy());
    EXPECT_TRUE(ChoicePresenter::Instance().IsOpen());
    EXPECT_EQ(choice->CurrentState(), AnchoredListWindow::kIdle) << "the show only requests the open state";
    Step();
    ASSERT_EQ(choice->CurrentState(), AnchoredListWindow::kOpen);
    // The panel has four rows, and "-" stands for a row whose object is inactive.
    EXPECT_EQ(ShownTexts(choice->view()), (Texts{"North", "East", "South", "-"}));
    EXPECT_EQ(Panel(choice->view()).transform()->parent(), window->GetChoiceAnchor())
        << "placed at the message view's choice anchor";

    Panel(choice->view()).Select(2);
    DecideInNextStep();
    EXPECT_EQ(ChoiceResult(), 2);
    EXPECT_EQ(choice->CurrentState(), AnchoredListWindow::kClosed);
    EXPECT_FALSE(choice->IsBusy());
    EXPECT_FALSE(ChoicePresenter::Instance().IsOpen());
    EXPECT_FALSE(Panel(choice->view()).gameObject()->activeSelf());

    // Shown again, it opens again on its first option.
    ChoicePresenter::Instance().Show(3, {"Left", "Right"});
    Step();
    EXPECT_EQ(choice->CurrentState(), AnchoredListWindow::kOpen);
    // The previous answer was 2, so 0 shows that the selection does not carry over from one show
    // to the next.
    EXPECT_EQ(choice->view()->SelectedIndex(), 0);
}

TEST_F(MessageChoiceWindowsTest, TheConfirmationOpensOnItsInitialOptionWithItsLabelsFromTheTables) {
    // The second argument is the option selected at opening. The decide below moves nothing first,
    // so the same 1, the "No" row, comes back as the result.
    ChoicePresenter::Instance().ShowMarker(3, 1);
    EXPECT_TRUE(confirm->IsBusy());
    Step();
    ASSERT_EQ(confirm->CurrentState(), AnchoredListWindow::kOpen);
    EXPECT_EQ(confirm->view()->SelectedIndex(), 1);
    EXPECT_EQ(ShownTexts(confirm->view()), (Texts{"Yes", "No"}));
    EXPECT_EQ(Panel(confirm->view()).transform()->parent(), window->GetConfirmAnchor());
    DecideInNextStep();
    EXPECT_EQ(ChoiceResult(), 1);
    EXPECT_FALSE(confirm->IsBusy());
}

TEST_F(MessageChoiceWindowsTest, ThePresenterPicksTheWindowByModeAndList) {
    ChoicePresenter& presenter = ChoicePresenter::Instance();
    // The mode is the same in both calls; the list alone decides. An empty one goes to the
    // confirmation, starting at index 0, and one with texts goes to the choice window.
    presenter.Show(3, {});
    EXPECT_TRUE(confirm->IsBusy());
    EXPECT_EQ(confirm->initialIndex(), 0);
    EXPECT_FALSE(choice->IsBusy());
    presenter.Show(3, {"a", "b"});
    EXPECT_TRUE(choice->IsBusy());

    // Mode 5: the list window alone answers, though the other two are still busy.
    presenter.Show(ChoicePresenter::kListMode, {"x", "y"});
    EXPECT_TRUE(list->IsShown());
    EXPECT_TRUE(presenter.IsOpen());
    Step();
    list->Close();
    Step();
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(choice->IsBusy());
    // IsOpen follows the window of the last mode shown, so it answers false here while the choice
    // window is still busy.
    EXPECT_FALSE(presenter.IsOpen());
}

TEST_F(MessageChoiceWindowsTest, EmptyTextsHideTheirEntriesAndTooManyShowTheFirstRowsWithAWarning) {
    choice->Show({"one", "", "three"});
    // The empty text hides its row but keeps its place, so "three" stays at index 2 and a pick
    // still matches the caller's list.
    EXPECT_EQ(ShownTexts(choice->view()), (Texts{"one", "-", "three", "-"}));
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u);

    choice->Show({"1", "2", "3", "4", "5"});
    EXPECT_EQ(ShownTexts(choice->view()), (Texts{"1", "2", "3", "4"})) << "no earlier answer stays";
    // Five texts for four rows leave out 5 - 4 = 1.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "answers left out: 1"), 1u);
    EXPECT_TRUE(choice->IsBusy()) << "the window still opens";
}

// Shows no message and leaves set-up to each test, as one needs the panels to load and the other
// needs them to fail.
class MessageChoiceWindowsWithoutViewTest : public ChoiceWindowFixture {};

TEST_F(MessageChoiceWindowsWithoutViewTest, WithoutACurrentMessageViewOrWindowShowLeavesThemIdle) {
    SetUpWindows();
    ASSERT_TRUE(ViewsMade());
    // First a message window that has made no views yet, then none at all.
    eng::Object::DestroyImmediate(window->gameObject());
    eng::GameObject* bare = eng::GameObject::CreateUI("BareWindow");
    bare->AddComponent<game::MessageWindow>();
    // The first pass has a message window without a view; the second destroys that window as well.
    for (const bool windowGone : {false, true}) {
        if (windowGone)
            eng::Object::DestroyImmediate(bare);
        else
            ASSERT_EQ(game::MessageWindow::Instance()->GetCurrentView(), nullptr);
        // One call with a text and one without, so that both the choice window and the
        // confirmation are asked to open.
        ChoicePresenter::Instance().Show(3, {"a"});
        ChoicePresenter::Instance().Show(3, {});
        Step();
        EXPECT_FALSE(choice->IsBusy());
        EXPECT_FALSE(confirm->IsBusy());
        EXPECT_EQ(choice->CurrentState(), AnchoredListWindow::kIdle);
        EXPECT_EQ(confirm->CurrentState(), AnchoredListWindow::kIdle);
        EXPECT_FALSE(ChoicePresenter::Instance().IsOpen());
    }
}

TEST_F(MessageChoiceWindowsWithoutViewTest, APanelThatCannotLoadIsOneErrorNamingItAndTheWindowNeverOpens) {
    SetUpWindows(false);
    // Waiting on ViewsMade would be no use here, since the views never appear; a few frames are
    // enough for the loads to fail and be reported.
    Frames(3);
    EXPECT_EQ(choice->view(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'MessageChoiceList' of group 'ui_popup' did not load"),
              1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'MessageConfirmList' of group 'ui_popup' did not load"),
              1u);
    // With a message showing, the anchors exist, so the absent panel is what keeps the window
    // idle.
    Show("Which way?");
    choice->Show({"a"});
    EXPECT_FALSE(choice->IsBusy());
}

}  // namespace
