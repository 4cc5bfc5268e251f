/*
 * Drives the menu frame through start-up, opening, paging, swiping, going back and handing a
 * member on, with probe pages and recorded sounds in place of real ones. Most tests set the
 * layout, call Build, open the frame and let the appear routine settle before they act, because
 * page selection and button input are checked on a settled bar. Results are read from the current
 * kind, the button states, the sound lists and the shared journal, whose order shows whether
 * closing came before or after the page's decide step.
 */
#include "game/menu/items/MenuFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Console.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::items::MenuCommandBar;
using game::items::MenuCommandButton;
using game::items::MenuFrame;
using menu_frame_test::MenuFrameFixture;

class MenuFrameTest : public MenuFrameFixture {};

// Kind 5 shows the common layer alone and adds no page frame, giving 4. The five other commands
// each add one: 4 + 5 = 9.
TEST_F(MenuFrameTest, StartUpRunsItsFiveStepsOneFrameEachPlusAFramePerPage) {
    struct Case {
        std::vector<game::MenuCommandRule> layout;
        int frames;
    };
    for (const Case& c : {Case{{{5, ""}}, 4}, Case{{{1, ""}, {3, ""}, {2, ""}, {9, ""}, {7, ""}}, 9}}) {
        rules->layout = c.layout;
        // The frame is made by hand because Build would run the routine to its end and hide the
        // number of frames it took.
        eng::GameObject* root = eng::GameObject::CreateUI("Frame");
        auto* holder =
            menu_frame_test::Child(root, "Parts")->AddComponent<game::items::MenuFramePartHolder>();
        holder->barParents = {menu_frame_test::Child(root, "Bar0"), menu_frame_test::Child(root, "Bar1")};
        auto* f = root->AddComponent<menu_frame_test::RecordingFrame>();
        f->parts = holder;
        eng::Coroutine routine = f->StartCoroutine(f->InitializeRoutine());
        // Checking one frame short and then the last frame pins the exact length; a routine that
        // ended early or late would fail one of the two.
        Frames(c.frames - 1);
        EXPECT_FALSE(routine.IsFinished()) << c.layout.size();
        Frames(1);
        EXPECT_TRUE(routine.IsFinished()) << c.layout.size();
        EXPECT_EQ(f->currentKind(), 0);
    }
}

TEST_F(MenuFrameTest, BuildsOneGroupPerCommandAndDropsTheHiddenKind) {
    rules->layout = {{1, "Items"}, {10, "Hidden"}, {5, "Common"}, {13, "Notes"}, {11, "Pick"}, {12, "Pick2"}};
    Build();
    // Six rules give five buttons: kind 10 is left out and the others keep the order of the
    // layout.
    EXPECT_EQ(ButtonKinds(), (std::vector<std::int32_t>{1, 5, 13, 11, 12}));
    EXPECT_EQ(frame->GroupOf(10), nullptr);
    ASSERT_NE(frame->GroupOf(13), nullptr);
    auto* generic = frame->GroupOf(13)->items().at(0);
    ASSERT_NE(dynamic_cast<game::items::MenuGenericPage*>(generic), nullptr);
    EXPECT_EQ(dynamic_cast<game::items::MenuGenericPage*>(generic)->title->text(), "Notes");
    // Kind 5 shows the common layer alone, which takes mode 5; the pickers end in their equipment screens.
    EXPECT_EQ(frame->GroupOf(5)->count(), 1u);
    EXPECT_EQ(Page(game::items::MenuFrame::kCommonLayerKey)->modes.front(), 5);
    EXPECT_EQ(frame->GroupOf(11)->count(), 3u);
    EXPECT_EQ(frame->GroupOf(12)->count(), 3u);
    // Both pickers make a MenuPage3, in layout order, so the first belongs to kind 11 and the
    // second to kind 12.
    EXPECT_EQ(Page("MenuPage3", 0)->modes.front(), 11);
    EXPECT_EQ(Page("MenuPage3", 1)->modes.front(), 12);
    // Kind 0 has a group although the layout does not name it. After start-up no group has the
    // focus.
    for (std::int32_t kind : {0, 1, 5, 11, 12, 13})
        EXPECT_FALSE(frame->GroupOf(kind)->focused()) << kind;
}

// The rule raises the group from three parts to four. The extra part goes in at index 2, ahead of
// the closing equipment screen, so code that counts on a fixed index there has to allow for both
// lengths.
TEST_F(MenuFrameTest, TheFirstPickersExtraPartFollowsItsVariantRule) {
    rules->layout = {{11, ""}};
    rules->extraPart = true;
    Build();
    ASSERT_EQ(frame->GroupOf(11)->count(), 4u);
    EXPECT_EQ(frame->GroupOf(11)->items()[2], static_cast<game::items::MenuGroupItem*>(Page("MenuPage12")));
}

TEST_F(MenuFrameTest, OpeningWithoutCursorMemoryPlaysTheAppearAButtonAFrameThenShowsKind3) {
    Build();
    frame->Open(true);
    EXPECT_EQ(frame->currentKind(), 0);
    // Buttons take no pointer input until the appear is over; the same check is true after the
    // last frame below.
    EXPECT_FALSE(Bar().buttons()[0]->pointer->enabled());
    // Appear start, then one button a frame: the list area grows a row (40 units) a frame.
    const auto* list = Bar().layout->listAreaRect;
    Frames(1);
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 40.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 80.0f);
    // Six frames in all after the open: five rows of 40 make 200, and the default page is chosen
    // once the last row is out.
    Frames(4);
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 200.0f);
    EXPECT_EQ(frame->currentKind(), 3);
    EXPECT_TRUE(frame->GroupOf(3)->focused());
    EXPECT_TRUE(ButtonOf(3).IsSelected());
    EXPECT_TRUE(Bar().buttons()[0]->pointer->enabled());
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(frame->transform()->localPosition().x, 0.0f);
}

TEST_F(MenuFrameTest, CursorMemoryReopensTheRememberedKindUnlessItsButtonIsDisabled) {
    Build();
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    OpenAndSettle();
    // The chosen kind outlives HideAll, which is what lets the next open return to 9.
    frame->SelectPage(9);
    frame->HideAll();
    OpenAndSettle(true);
    EXPECT_EQ(frame->currentKind(), 9);
    frame->HideAll();
    // Kind 9 refused this time: back to the default page.
    OpenAndSettle(false);
    // With saving refused, the remembered 9 cannot be used. The fallback to 3 also overwrites the
    // memory, so a later open would start from 3.
    EXPECT_FALSE(Bar().IsEnabled(9));
    EXPECT_EQ(frame->currentKind(), 3);
    EXPECT_EQ(frame->rememberedKind(), 3);
}

TEST_F(MenuFrameTest, PagingWrapsAndSkipsUnavailableCommands) {
    rules->layout = {{1, ""}, {6, ""}, {3, ""}, {9, ""}};
    Build();
    OpenAndSettle(false);  // 6 has an empty collection, 9 is refused
    struct Step {
        bool forward;
        std::int32_t expected;
    };
    frame->SelectPage(1);
    // From 1 forward, 6 is skipped to reach 3; forward again, 9 is skipped and the end wraps to 1.
    // Backward the same two commands are skipped, from 1 round to 3 and from 3 to 1.
    for (const Step& step : {Step{true, 3}, Step{true, 1}, Step{false, 3}, Step{false, 1}}) {
        if (step.forward)
            frame->NextPage();
        else
            frame->PreviousPage();
        EXPECT_EQ(frame->currentKind(), step.expected);
        EXPECT_TRUE(ButtonOf(step.expected).IsSelected());
    }
}

TEST_F(MenuFrameTest, PagingWithNoAvailableCommandStopsAfterOnePassWithoutSound) {
    rules->layout = {{3, ""}, {6, ""}, {9, ""}};
    Build();
    OpenAndSettle(false);
    frame->played.clear();
    // Only the current command is available: the pass comes back to it.
    frame->NextPage();
    EXPECT_EQ(frame->currentKind(), 3);
    // Coming back to the same page still counts as a page change, so its sound plays once.
    EXPECT_EQ(frame->played, (std::vector<std::int32_t>{2}));
    // None available at all: no page change, no sound.
    frame->SetMenuLayout({{6, ""}, {9, ""}});
    frame->played.clear();
    frame->NextPage();
    frame->PreviousPage();
    EXPECT_EQ(frame->currentKind(), 3);
    EXPECT_TRUE(frame->played.empty());
}

TEST_F(MenuFrameTest, ASwipePagesOnceAtFiftyUnitsAndMustBeArmedAgain) {
    Build();
    OpenAndSettle();
    frame->SelectPage(1);
    frame->swipeEvents->RaisePressed();
    frame->touchStart = {0.0f, 300.0f};
    frame->touchNow = {0.0f, 251.0f};  // 49 down
    frame->swipeEvents->RaiseReleased();
    EXPECT_EQ(frame->currentKind(), 1);
    // A swipe that is too short leaves the arming in place, so the next release can still page
    // without a new press.
    EXPECT_TRUE(frame->swipeArmed());
    frame->touchNow = {0.0f, 250.0f};  // 50 down: forward
    frame->swipeEvents->RaiseReleased();
    EXPECT_EQ(frame->currentKind(), 3);
    // The touch still reads 50 units, but the swipe was used up by the last release, so nothing
    // moves until the next press.
    frame->swipeEvents->RaiseReleased();
    EXPECT_EQ(frame->currentKind(), 3);
    frame->swipeEvents->RaisePressed();
    // From 300 to 400 is 100 units the other way, which pages back from 3 to 1 in the default
    // layout.
    frame->touchNow = {0.0f, 400.0f};  // up: back
    frame->swipeEvents->RaiseReleased();
    EXPECT_EQ(frame->currentKind(), 1);
    // A picker page locks the swipe.
    frame->EnterPicker(3);
    // The touch still shows a long enough swipe, so only the lock can be what keeps the page at 1.
    frame->swipeEvents->RaisePressed();
    frame->swipeEvents->RaiseReleased();
    EXPECT_EQ(frame->currentKind(), 1);
}

TEST_F(MenuFrameTest, BackOnPages8And9RaisesClosedOnceBeforeTheDecideStep) {
    rules->layout = {{3, ""}, {8, ""}, {9, ""}};
    Build();
    // Each pass opens the frame again, since the Back of the pass before has closed it.
    for (std::int32_t kind : {8, 9}) {
        OpenAndSettle();
        frame->SelectPage(kind);
        journal.clear();
        frame->played.clear();
        frame->Back();
        // The closed callback hides the frame before the page is asked to decide, so a page of
        // these kinds must expect Decide while already hidden. Other pages get the opposite order.
        EXPECT_EQ(journal, (std::vector<std::string>{"closed", "decide"})) << kind;
        EXPECT_EQ(frame->played, (std::vector<std::int32_t>{902})) << kind;
        EXPECT_FALSE(frame->isOpen());
        EXPECT_EQ(frame->transform()->localPosition().x, MenuFrame::kOffScreen);
    }
}

TEST_F(MenuFrameTest, BackIsTakenByAPageThatHandlesItOrFallsBackToClosing) {
    Build();
    OpenAndSettle();
    frame->SelectPage(1);
    // The page claims the request for itself, so the frame neither asks it to decide, plays a
    // sound nor closes.
    Page("MenuPage1")->handlesBack = true;
    journal.clear();
    frame->played.clear();
    frame->Back();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(frame->played.empty());
    EXPECT_TRUE(frame->isOpen());
    Page("MenuPage1")->handlesBack = false;
    frame->Back();
    // An ordinary page is asked to decide first; its answer is false here, and the frame then
    // falls back to closing.
    EXPECT_EQ(journal, (std::vector<std::string>{"decide", "closed"}));
    EXPECT_FALSE(frame->isOpen());
}

TEST_F(MenuFrameTest, BackOnKind3OpenedDirectlyHidesAndRunsTheCallbackOnce) {
    Build();
    int hidden = 0;
    // A direct open skips the group's first layer, the common one, and starts at index 1. It also
    // locks swiping and leaves 3 enabled but 1 disabled, so the player stays on the page asked
    // for.
    frame->OpenDirect(3, [&hidden] { ++hidden; });
    EXPECT_TRUE(frame->openedDirectly());
    EXPECT_TRUE(frame->swipeLocked());
    EXPECT_EQ(frame->GroupOf(3)->index(), 1u);
    EXPECT_TRUE(Bar().IsEnabled(3));
    EXPECT_FALSE(Bar().IsEnabled(1));
    frame->Back();
    EXPECT_EQ(hidden, 1);
    // The callback was used up by Back; hiding again must not run it a second time.
    frame->HideAll();
    EXPECT_EQ(hidden, 1);
}

TEST_F(MenuFrameTest, ADisabledButtonRefusesItsClickAndAnEnabledOneDecidesItsPage) {
    Build();
    OpenAndSettle(false);
    menu_frame_test::RecordingButton& save = ButtonOf(9);
    // The refusal sound, 4, is recorded by the button and not by the frame. The button stays
    // pressed after the refused click, so a release follows before the next button is tried.
    save.pointer->RaiseClicked();
    EXPECT_TRUE(save.IsPressed());
    EXPECT_EQ(save.played, (std::vector<std::int32_t>{4}));
    EXPECT_NE(frame->currentKind(), 9);
    save.pointer->RaiseReleased();
    frame->played.clear();
    ButtonOf(1).pointer->RaisePressed();
    ButtonOf(1).pointer->RaiseClicked();
    EXPECT_EQ(frame->currentKind(), 1);
    // The frame, not the button, plays the sound of an accepted command, so it is looked for in
    // the frame's list.
    EXPECT_EQ(frame->played, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(ButtonOf(1).IsSelected());
    EXPECT_FALSE(ButtonOf(3).IsSelected());
}

// Applying the rules twice with opposite answers shows that kind 9 is set anew each time and keeps
// nothing from the call before. A kind without a button, such as 42, counts as disabled.
TEST_F(MenuFrameTest, KindNineFollowsItsPermissionWhateverTheRules) {
    Build();
    for (bool allowed : {true, false}) {
        Bar().ApplyRules(allowed);
        EXPECT_EQ(Bar().IsEnabled(9), allowed);
        EXPECT_EQ(frame->IsCommandAvailable(6), false);
    }
    EXPECT_FALSE(Bar().IsEnabled(42));
}

TEST_F(MenuFrameTest, TheCollectionPageIsUnavailableWhileTheCollectionIsEmptyWhateverTheProvider) {
    // A provider enables every entry; the frame still refuses the collection page while it would be empty.
    struct EveryEntry : game::PlayModeProvider {
        std::int32_t VariantId() const override { return 0; }
    };
    game::ServiceHub::Instance().InstallProvider(std::make_shared<EveryEntry>());
    Build();
    // The list is read at each query, so one added id makes the page available without building
    // the frame or applying the rules again.
    game::UserDataManager::Instance().IntListB().clear();
    EXPECT_FALSE(frame->IsCommandAvailable(6));
    game::UserDataManager::Instance().IntListB().push_back(1);
    EXPECT_TRUE(frame->IsCommandAvailable(6));
}

TEST_F(MenuFrameTest, AnAppearThatNeverSettlesEndsAfterItsBoundWithALogLine) {
    // Both flags are set before Build, because the buttons get their animators while start-up
    // makes them.
    animatedButtons = true;
    stuckButtons = true;
    Build();
    console().Clear();
    frame->Open(true);
    // At half the bound the wait is still on and no page is chosen. A full bound more makes one
    // and a half in all, enough for the wait to give up and the open to go on as usual.
    Frames(MenuCommandBar::kAppearWaitFrames / 2);
    EXPECT_EQ(frame->currentKind(), 0);
    Frames(MenuCommandBar::kAppearWaitFrames);
    EXPECT_EQ(frame->currentKind(), 3);
    EXPECT_TRUE(Bar().buttons()[0]->pointer->enabled());
    // The log line names the state the button was stuck in; the console was cleared after Build,
    // so the line comes from this open.
    EXPECT_TRUE(console().Contains(MenuCommandButton::kRestState0));
}

TEST_F(MenuFrameTest, AnimatedButtonsEndTheAppearOnceTheyLeaveTheirRestState) {
    animatedButtons = true;
    Build();
    console().Clear();
    OpenAndSettle();
    EXPECT_EQ(frame->currentKind(), 3);
    // The counterpart of the stuck case: the wait ends by itself within the usual settling frames,
    // so no line about the rest state is logged.
    EXPECT_FALSE(console().Contains(MenuCommandButton::kRestState0));
}

// Another screen opening the member page hands the member on as the equipment screen's result, flag 1.
TEST_F(MenuFrameTest, ShowMemberPageHandsTheMemberOnToPageFour) {
    rules->layout = {{1, "Items"}, {3, "Gear"}, {4, "Status"}};
    Build();
    OpenAndSettle();
    // The member has to be in the user data before the call, since ShowMemberPage is given only
    // its id.
    auto stored = std::make_shared<game::OwnedCharacter>();
    stored->SetId(7);
    game::UserDataManager::Instance().Characters().push_back(stored);
    frame->ShowMemberPage(7, 2);
    EXPECT_EQ(frame->currentKind(), 4);
    menu_frame_test::ProbePage* page = Page("MenuPage4");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->notified.size(), 1u);
    const auto* result = dynamic_cast<const game::items::EquipmentScreenResult*>(page->notified[0].get());
    ASSERT_NE(result, nullptr);
    // Shared pointers compare by address, so the page must receive the stored character itself,
    // not a copy with the same id.
    EXPECT_EQ(result->character, stored);
    EXPECT_EQ(result->memberIndex, 2);
    EXPECT_EQ(result->flag, 1);
}

}  // namespace
