/*
 * Checks the title's command list on rows built from the real command table: which group is shown,
 * how the cursor moves, and what deciding, cancelling and clicking do. A test shows groups,
 * rebuilds the visible rows and sets the cursor, then taps or holds scripted keys while stepping
 * frame by frame. Decided commands and sound ids end up in two logs that the tests compare. The
 * rows must be rebuilt after a change of groups, because cursor indices count the rows shown.
 */
#include "game/menu/title/TitleCommandList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/core/UiColorTable.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/menu/title/TitleFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::CommonSe;
using Commands = std::vector<std::int32_t>;

class TitleCommandListTest : public title_test::TitleFixture {
protected:
    TitleCommandListTest() {
        table.Setup();
        list = title_test::MakeList(eng::GameObject::CreateUI("Title"), &sounds);
        list->Build(table.records());
        list->decideAction = [this](std::int32_t command) { decided.push_back(command); };
    }
    // The order matters: the group decides which rows are visible, the rebuild collects them, and
    // only then does index 0 mean the first row of the new group.
    void Show(std::int32_t group) {
        list->ShowGroupFor(group);
        list->RebuildVisibleRows();
        list->SetCursor(0);
    }
    // Sets all four groups explicitly, so the result does not depend on what an earlier step left
    // open.
    void ShowMain() {
        list->SetMainGroupShown(true);
        list->SetSceneGroupShown(false);
        list->SetOtherGroupShown(false);
        list->SetSettingsGroupShown(false);
        list->RebuildVisibleRows();
        list->SetCursor(0);
    }
    // Steps the list once in each of the next frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->UpdateInput();
        }
    }
    // A key tapped after a frame without it (so that taps in a row are each a fresh press).
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }

    game::title::TitleCommandTable table;
    title_test::RecordingList* list = nullptr;
    Commands decided;
};

TEST_F(TitleCommandListTest, EachGroupShowsItsCommandsInTableOrder) {
    ShowMain();
    EXPECT_EQ(list->ShownCommands(), (Commands{1, 2, 3, 4, 5}));
    Show(3);
    EXPECT_EQ(list->ShownCommands(), (Commands{6, 7, 8, 9}));
    Show(4);
    EXPECT_EQ(list->ShownCommands(), (Commands{12, 14, 15, 20})) << "Back has a second row in Other";
    // The expected order has 19 before 18 because rows follow the table, not the command numbers.
    Show(12);
    EXPECT_EQ(list->ShownCommands(), (Commands{16, 17, 19, 18, 20}));
    // Called without the Show helper. Settings is still open from the step before, so Main's five
    // rows and its five make ten, and command 20 closes nothing here.
    list->ShowGroupFor(20);
    list->RebuildVisibleRows();
    EXPECT_EQ(list->ShownCommands(), (Commands{1, 2, 3, 4, 5, 16, 17, 19, 18, 20}))
        << "Back shows Main and leaves Settings as it is";
}

TEST_F(TitleCommandListTest, AFreshPressWrapsAndAHeldKeyStopsAtTheEnds) {
    ShowMain();
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(list->CursorIndex(), 4) << "up on the first row goes to the last";
    EXPECT_EQ(list->cursor()->transform()->parent(), list->shownRows()[4]->rootObject()->transform());
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(list->CursorIndex(), 0) << "down on the last row goes to the first";

    // Starting at 2, the held key can reach 0 well within 120 frames. If repeats wrapped as fresh
    // presses do, the cursor would go on to 4.
    list->SetCursor(2);
    const std::int64_t from = Next();
    script->Hold(KeyCode::UpArrow, from, from + 120);
    Step(120);
    EXPECT_EQ(list->CursorIndex(), 0) << "held from the middle, the cursor stops at the first row";
}

TEST_F(TitleCommandListTest, AHeldKeyRepeatsAfterAQuarterSecondThenFasterDownToTheFloor) {
    Show(12);
    Show(4);
    list->ShowGroupFor(20);  // Main and Other: nine rows to walk
    list->RebuildVisibleRows();
    list->SetCursor(0);
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 200);
    std::vector<std::int64_t> moves;
    std::int32_t last = list->CursorIndex();
    // The walk ends at index 8, the last of the nine rows, or after 60 frames, so a list that
    // stops moving cannot hang the test.
    for (int i = 0; i < 60 && list->CursorIndex() < 8; ++i) {
        Step();
        if (list->CursorIndex() != last) {
            // Each entry is the number of frames from the start of the hold to a move, so the
            // difference of two neighbours is one repeat interval.
            moves.push_back(eng::Time::frameCount() - from);
            last = list->CursorIndex();
        }
    }
    // Four moves give three intervals: the initial delay and at least two repeats to compare with
    // it. The assertion also guards the indexing below.
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], 0) << "one move at once";
    // The second after 0.23 s less the shrink so far (0.0035 s a frame): about 13 frames at 60 per second.
    EXPECT_GE(moves[1] - moves[0], 12);
    EXPECT_LE(moves[1] - moves[0], 14);
    // Starts at 2 because moves[1] - moves[0] is the initial delay that the later intervals are
    // measured against. At 60 frames per second, 3 frames are 0.05 s.
    for (std::size_t i = 2; i < moves.size(); ++i) {
        EXPECT_LT(moves[i] - moves[i - 1], moves[1] - moves[0]) << "faster after the first repeat";
        EXPECT_GE(moves[i] - moves[i - 1], 3) << "never below 0.05 s";
    }
}

TEST_F(TitleCommandListTest, DecideAndCancelSoundsAndActions) {
    ShowMain();
    // Command 1 is the row at index 0, where ShowMain has left the cursor, so Return acts on the
    // disabled row.
    list->SetCommandEnabled(1, false);
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty()) << "a grey row calls nothing";
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Cursor}));
    EXPECT_EQ(list->shownRows()[0]->label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed));

    sounds.played.clear();
    list->decideAction = nullptr;
    // Row 0 is still disabled, so the cursor moves to an enabled row; otherwise Return would be
    // refused before the missing action mattered.
    list->SetCursor(1);
    Tap(KeyCode::Return);
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Confirm})) << "decide without an action still sounds";

    sounds.played.clear();
    Tap(KeyCode::Backspace);
    EXPECT_TRUE(sounds.played.empty()) << "cancel without an action plays nothing";
    int cancelled = 0;
    list->cancelAction = [&] { ++cancelled; };
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(sounds.played.empty()) << "the cancel sound belongs to the action";
}

TEST_F(TitleCommandListTest, AClickMovesTheCursorAndASecondClickDecides) {
    ShowMain();
    list->shownRows()[2]->clickTarget->Click();
    EXPECT_EQ(list->CursorIndex(), 2);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Confirm}));
    list->shownRows()[2]->clickTarget->Click();
    // The decide action receives the command number, not the row index: the row at index 2 carries
    // command 3.
    EXPECT_EQ(decided, (Commands{3}));
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Confirm, CommonSe::Confirm}));

    // A mark index past the shown rows changes nothing.
    eng::Transform* before = list->cursor()->transform()->parent();
    // Main has five rows, indices 0 to 4, so 9 is out of range and the mark keeps its parent.
    list->MoveCursorMark(9);
    EXPECT_EQ(list->cursor()->transform()->parent(), before);
}

TEST_F(TitleCommandListTest, KeysWaitForTheFadeInButTheRowsAreRedrawn) {
    ShowMain();
    fader->CrossFadeToColor(0.0f);
    Frames(1);
    // This fade is still running during the two frames that Tap steps, so the Down press falls
    // inside it.
    fader->CrossFade(1.0f);
    list->SetCursor(1);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(list->CursorIndex(), 1) << "no move while fading in";
    EXPECT_TRUE(list->shownRows()[1]->selected()) << "but the cursor row is drawn selected";
}

}  // namespace
