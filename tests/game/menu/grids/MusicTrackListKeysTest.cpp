// The music player's track list under the keys and the mouse: up and down step with key repeat (a fresh
// press wraps at an end, a held key stops there), the page keys move eight rows clamped at the ends, the
// view keeps the cursor row in sight with the arrows saying what lies beyond, and a click moves the cursor
// or, on the cursor row, decides.

#include "game/menu/grids/MusicTrackList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "MusicRowObjects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/InputServices.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::grids::MusicTrackList;
using game::grids::MusicTrackRow;
using testing_support::Child;

// The one size shared by view and rows: the view is 3 * 48 = 144 high, and nine rows make a
// content of 432.
constexpr float kRowHeight = 48.0f;

// The cast gives null for an object whose transform is not a RectTransform, and callers use the
// result unchecked, so pass only UI objects.
eng::RectTransform* Rect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// A list whose view shows three rows, with the sample's arrows and a cursor; rows are added by hand under
// the view's content, laid out as the row builder lays them.
class MusicTrackListKeysTest : public SoundTest {
protected:
    // Wires by hand what the list reads: scroll view, both arrows with their animators, cursor and
    // backdrop. Sound and input services come first, and one frame runs before a test builds its
    // rows.
    MusicTrackListKeysTest() {
        StartSound();
        script = testing_support::StartInputServices(host);
        eng::GameObject* root = Child(nullptr, "Tracks");
        list = root->AddComponent<MusicTrackList>();
        list->backdrop = root->AddComponent<game::grids::ScrollingBackdrop>();
        eng::GameObject* scrollObject = Child(root, "Scroll");
        scroll = scrollObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = Child(scrollObject, game::ScrollViewBase::kViewportPath);
        Rect(viewport)->set_sizeDelta({640.0f, 3.0f * kRowHeight});
        content = Child(viewport, "Rows");
        scroll->viewport = Rect(viewport);
        scroll->content = Rect(content);
        auto* scroller = scrollObject->AddComponent<game::VerticalListScroller>();
        scroller->scrollRect = scroll;
        list->frame.scrollView = scroller;
        list->frame.moreAbove = Child(root, "MoreAbove");
        list->upperArrowAnimator = list->frame.moreAbove->AddComponent<eng::Animator>();
        list->frame.moreBelow = Child(root, "MoreBelow");
        list->lowerArrowAnimator = list->frame.moreBelow->AddComponent<eng::Animator>();
        list->cursor = music_rows::MakeCursor(root);
        host.RunFrames(1);
    }
    // Fills the list once per test. Every row is complete, with button, cursor anchor, position
    // and size, before it is added, and Initialize comes last, when the content has its full
    // height.
    void Build(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            MusicTrackRow* row = music_rows::MakeRowObject(content);
            row->view->button = row->gameObject()->AddComponent<eng::Button>();
            row->cursorAnchor = Child(row->gameObject(), "Anchor")->transform();
            // Rows hang downwards from the content's origin, so y is negative: row 2 lies at -96.
            row->transform()->set_localPosition({0.0f, -kRowHeight * static_cast<float>(i), 0.0f});
            Rect(row->gameObject())->set_sizeDelta({640.0f, kRowHeight});
            // Numbers count from 1 while indices count from 0. The music id alternates, 70 for
            // even rows and 71 for odd ones.
            row->Setup(i + 1, {"Track", 70 + i % 2, 90, true, 85});
            list->AddRow(row);
        }
        Rect(content)->set_sizeDelta({640.0f, kRowHeight * static_cast<float>(count)});
        list->Initialize({}, nullptr, content->transform(),
                         [this](bool playing) { told.push_back(playing); });
    }
    // Frames with the list's input step, as the screen runs it.
    void Step(int frames = 1) {
        // The frame runs first, so HandleInput reads the keys of the frame just begun.
        for (int i = 0; i < frames; ++i) {
            host.RunFrames(1);
            list->HandleInput();
        }
    }
    // The tap is set for the coming frame, which the first step runs and handles. The second step
    // leaves a frame between this press and the next, so that each counts as a fresh one.
    void Press(KeyCode key) {
        script->Tap(key, eng::Time::frameCount() + 1);
        Step(2);
    }
    std::int32_t Index() const { return list->CursorIndex(); }
    // The index is not checked: a negative one turns into a huge position, so keep it between 0
    // and the row count less one.
    MusicTrackRow* Row(std::int32_t index) const { return list->rows[static_cast<std::size_t>(index)].get(); }
    bool RowInSight(std::int32_t index) const {
        // The scroller answers with a side, and 0 stands for neither: the row is in view.
        return list->frame.scrollView->GetOutOfViewSide(Row(index)->gameObject()) == 0;
    }
    bool Above() const { return list->frame.moreAbove->activeSelf(); }
    bool Below() const { return list->frame.moreBelow->activeSelf(); }

    eng::InputScript* script = nullptr;
    MusicTrackList* list = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::GameObject* content = nullptr;
    // Every value the play state callback gave, in order, so back() is the latest.
    std::vector<bool> told;
};

TEST_F(MusicTrackListKeysTest, AFreshPressWrapsAHeldKeyStopsAtTheEndAndPagesClamp) {
    Build(9);
    EXPECT_EQ(Index(), 0);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Index(), 8) << "a press on the first row goes round to the final one";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Index(), 0) << "and back";

    // Held from row 0: at once one row, then faster repeats down to the final row, where it stays.
    const std::int64_t from = eng::Time::frameCount() + 1;
    // The hold starts on the frame of the first Step below, so seen[n] is the cursor after n + 1
    // frames of holding.
    script->Hold(KeyCode::DownArrow, from, from + 150);
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 150; ++i) {
        Step();
        seen.push_back(Index());
    }
    EXPECT_EQ(seen.front(), 1) << "the press moves at once";
    EXPECT_EQ(seen[10], 1) << "the first repeat waits about a quarter second";
    EXPECT_EQ(seen.back(), 8) << "a held key does not go round";
    // The loop ends on frame from + 149. These two steps go past the end of the hold, so the page
    // presses below start with the arrow key up.
    Step(2);

    // With nine rows a page of eight goes from one end exactly to the other. From row 3 it would
    // land on 11 or -5, which clamp to 8 and 0.
    for (const auto& [start, key, lands] : {std::tuple{3, KeyCode::X, 8}, std::tuple{3, KeyCode::Z, 0},
                                            std::tuple{0, KeyCode::X, 8}, std::tuple{8, KeyCode::Z, 0}}) {
        list->SetCursorIndex(start);
        Press(key);
        EXPECT_EQ(Index(), lands) << "page from " << start;
        EXPECT_TRUE(Row(lands)->selected);
    }
}

TEST_F(MusicTrackListKeysTest, TheViewFollowsTheCursorAndTheArrowsSayWhatLiesBeyond) {
    Build(9);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the list opens at the top";
    EXPECT_FALSE(Above());
    EXPECT_TRUE(Below());
    // The cursor is placed through its constraint's source, so the test compares the anchor it
    // follows and not a position on screen.
    EXPECT_EQ(list->cursor->constraint->GetSource(0).sourceTransform.get(), Row(0)->cursorAnchor.get())
        << "the cursor sits on the first row's anchor";

    // Row 4 ends at 5 * 48 = 240, beyond the 144 of the view, so the list must have scrolled, yet
    // rows remain on both sides.
    for (int i = 0; i < 4; ++i)
        Press(KeyCode::DownArrow);
    EXPECT_EQ(Index(), 4);
    EXPECT_TRUE(RowInSight(4));
    EXPECT_TRUE(Above());
    EXPECT_TRUE(Below());
    EXPECT_EQ(list->cursor->constraint->GetSource(0).sourceTransform.get(), Row(4)->cursorAnchor.get());

    Press(KeyCode::X);
    EXPECT_TRUE(RowInSight(8));
    EXPECT_TRUE(Above());
    EXPECT_FALSE(Below()) << "at the bottom only the upper arrow shows";
    // The count is read while the upper arrow already shows. Going from row 8 to row 7 keeps it
    // shown, so its trigger must not fire again.
    const int upperFired = list->upperArrowAnimator->triggerCount();
    Press(KeyCode::UpArrow);
    EXPECT_EQ(list->upperArrowAnimator->triggerCount(), upperFired)
        << "a shown arrow's animation starts once";

    // From row 7 a page up would be -1, which clamps to row 0 and brings the view back to the top.
    Press(KeyCode::Z);
    EXPECT_EQ(Index(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(Above());
    EXPECT_TRUE(Below());
}

// The limit case: three rows fill the 144 of the view exactly, so nothing lies beyond it even with
// the cursor on the final row.
TEST_F(MusicTrackListKeysTest, RowsThatFitShowNoArrows) {
    Build(3);
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Index(), 2);
    EXPECT_FALSE(Above());
    EXPECT_FALSE(Below());
}

TEST_F(MusicTrackListKeysTest, AClickMovesTheCursorAndOnTheCursorRowPlaysAndPauses) {
    Build(4);
    // The button's event is invoked directly, so no pointer position or hit test takes part.
    Row(2)->view->button->onClick.Invoke();
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(list->current.get(), nullptr) << "the first click only moves the cursor";
    Row(2)->view->button->onClick.Invoke();
    EXPECT_EQ(list->current.get(), Row(2));
    EXPECT_TRUE(list->playing);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 70);
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back()) << "the screen hears the cursor row plays";
    Row(2)->view->button->onClick.Invoke();
    EXPECT_FALSE(list->playing);
    EXPECT_FALSE(told.back());
}

// Hidden rows stay in the list's rows, so wrapping has to go by what is shown: up from row 0 lands
// on 2, not on 4.
TEST_F(MusicTrackListKeysTest, TheKeysCountOnlyTheShownRows) {
    Build(5);
    Row(3)->gameObject()->SetActive(false);
    Row(4)->gameObject()->SetActive(false);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Index(), 2);
}

}  // namespace
