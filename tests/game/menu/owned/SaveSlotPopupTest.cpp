/*
 * Tests the popup with two options through scripted keys and direct button clicks: where the
 * cursor goes, which action runs, and which sounds and colours follow. The constructor builds a
 * popup with cursor anchors, prepares it, and binds option 0 to "yes" and option 1 to "no", each
 * of which adds its word to a shared list. Keys take effect through Step, which runs a frame and
 * then the popup's Refresh, while clicks invoke the handlers without a frame.
 */
#include "game/menu/owned/SaveSlotPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotRowFixture.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;

// Collects the sound ids in order in place of playing them.
class RecordingPopup : public game::SaveSlotPopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class SaveSlotPopupTest : public InputFixture {
protected:
    SaveSlotPopupTest() {
        // The cursor prefabs come first, because building the popup with anchors makes a cursor
        // from them.
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = save_popup_test::BuildPopup<RecordingPopup>(root, true);
        // The row has to be in place before Reset, which turns it back into a data row.
        popup->row = slot_row_test::BuildRow(save_popup_test::Child(popup->slotView.get(), "Row"));
        popup->CacheSecondOptionWidget();
        popup->Reset();
        popup->SetFirstOption("Yes", [this] { chosen.push_back("yes"); });
        popup->SetSecondOption("No", [this] { chosen.push_back("no"); });
    }
    // A frame without keys, then a key tapped in the next frame with the popup's step for each.
    void Press(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    void Step() {
        // The frame comes first, so Refresh reads the input of that very frame.
        Frames(1);
        popup->Refresh();
    }
    eng::Color Colour(int option) const { return popup->options[option]->label->color(); }
    eng::GameObject* Anchor(int option) const { return popup->options[option]->cursorAnchor.get(); }

    RecordingPopup* popup = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(SaveSlotPopupTest, CancelAlwaysMeansOptionOneAndDecideRunsTheOptionUnderTheCursor) {
    // Starts from option 1, so that the left key has a move to make and a sound to give.
    popup->SelectSecond();
    Press(KeyCode::LeftArrow);
    ASSERT_EQ(popup->CursorIndex(), 0);
    Press(KeyCode::Backspace);
    EXPECT_EQ(chosen, (std::vector<std::string>{"no"})) << "cancel on option 0 still runs option 1";
    Press(KeyCode::Return);
    EXPECT_EQ(chosen, (std::vector<std::string>{"no", "yes"}));
    // One sound for each key: the move left, the cancel and the decision. Moving and deciding
    // share id 2.
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 902, 2}));

    // An option without an action: decide only sounds.
    popup->SetFirstOption("Yes", nullptr);
    popup->played.clear();
    Press(KeyCode::Return);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2}));
}

TEST_F(SaveSlotPopupTest, WithOptionZeroHiddenTheCursorStaysOnOptionOneForEveryKey) {
    popup->SetFirstOptionVisible(false);
    for (KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Return, KeyCode::Backspace})
        Press(key);
    EXPECT_EQ(popup->CursorIndex(), 1);
    // Return and Backspace each run option 1; the two arrow keys run nothing.
    EXPECT_EQ(chosen, (std::vector<std::string>{"no", "no"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 902})) << "left and right neither move nor sound";
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), Anchor(1)->transform());
}

TEST_F(SaveSlotPopupTest, AHeldKeyAlternatesAtAConstantPaceAndTheCursorGoesUnderTheSelectedOption) {
    popup->SelectSecond();
    ASSERT_NE(popup->cursorMark(), nullptr);
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), Anchor(1)->transform());
    Frames(30);
    const std::int64_t from = Next();
    // The hold is longer than the 60 frames watched below, so the key is never released while the
    // moves are timed.
    script->Hold(KeyCode::RightArrow, from, from + 100);
    std::vector<std::int64_t> moves;
    std::int32_t last = popup->CursorIndex();
    for (int i = 0; i < 60; ++i) {
        Step();
        if (popup->CursorIndex() != last) {
            // Moves are kept as frames since the press, so a move in the first held frame is
            // stored as 0.
            moves.push_back(eng::Time::frameCount() - from);
            last = popup->CursorIndex();
            EXPECT_EQ(popup->cursorMark()->transform()->parent(), Anchor(last)->transform());
        }
    }
    // Four moves give three gaps, enough to compare the later ones with the first. At about 14
    // frames a gap, 60 frames have room for moves at 0, 14, 28, 42 and 56.
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], 0) << "a press moves at once";
    const std::int64_t gap = moves[1] - moves[0];
    // 0.23 seconds at 60 frames a second are 13.8 frames; a move can only fall on a whole frame,
    // hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(gap), 0.23 * 60.0, 1.0);
    for (std::size_t i = 2; i < moves.size(); ++i)
        EXPECT_EQ(moves[i] - moves[i - 1], gap) << "no speeding up";
}

TEST_F(SaveSlotPopupTest, AClickSelectsASecondClickDecidesAndTheColoursFollowTheCursor) {
    popup->SelectSecond();
    popup->Reset();  // binding again replaces the handlers: one click, one answer
    // The cursor is on option 1, so this first click only selects option 0 and no action runs.
    popup->options[0]->clickTarget->onClick.Invoke();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(popup->CursorIndex(), 0);
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), Anchor(0)->transform());
    EXPECT_EQ(Colour(0), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(Colour(1), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    popup->options[0]->clickTarget->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::string>{"yes"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2}));

    // A disabled option is dimmed whether or not the cursor is on it.
    popup->options[0]->enabled = false;
    // The cursor is still on option 0, so this shows that dimming takes precedence over the
    // highlight.
    popup->UpdateOptionColors();
    EXPECT_EQ(Colour(0), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
}

TEST_F(SaveSlotPopupTest, ResetShowsTheRowAsADataRowAgainAndAPopupNeedsTwoOptions) {
    game::owned::SaveSlotRow* row = popup->row.get();
    // The row is put into the opposite state first, so that Reset has something to undo.
    row->SetEmpty(true);
    row->SetDataVisible(false);
    popup->Reset();
    EXPECT_FALSE(row->isBlank());
    EXPECT_FALSE(row->view->emptyPart->activeSelf());
    EXPECT_TRUE(row->view->dataPartA->activeSelf());

    eng::GameObject* other = eng::GameObject::CreateUI("OneOption");
    game::SaveSlotPopup* single = save_popup_test::BuildPopup(other);
    // One option is taken away before the second one is looked up, and the lookup must then throw
    // instead of reading past the end.
    single->options.pop_back();
    EXPECT_THROW(single->CacheSecondOptionWidget(), eng::InvalidOperationException);
}

}  // namespace
