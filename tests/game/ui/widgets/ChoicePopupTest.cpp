/*
 * Drives a two-option popup by scripted keys and by clicks, and checks the cursor, the option
 * actions, the sounds and the colours. The fixture scripts a key for a coming frame, runs that
 * frame and then calls the popup's update by hand. Actions add to one list and sound ids to
 * another, so each test can tell what ran from what was heard. The popup must be opened before
 * keys or clicks are tried.
 */
#include "game/ui/widgets/ChoicePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/system/input/InputFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::CommonSe;

// Overrides the sound call to keep the ids in order instead of playing them.
class RecordingPopup : public game::ChoicePopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ChoicePopupTest : public InputFixture {
protected:
    ChoicePopupTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Choice");
        popup = root->AddComponent<RecordingPopup>();
        popup_test::FillChoicePopup(popup, true);
        popup->SetFirstOption("Yes", [this] { chosen.push_back("yes"); });
        popup->SetSecondOption("No", [this] { chosen.push_back("no"); });
    }
    // A frame without keys, then a key tapped in the next frame and the popup's step for that frame (so that
    // presses in a row are each a fresh press).
    void Press(KeyCode key, bool firstSound = true) {
        Step(firstSound);
        // The tap has to be scripted before the step, because it is meant for the very frame that
        // the step runs.
        script->Tap(key, Next());
        Step(firstSound);
    }
    // The frame runs first, so the update reads the input of that frame. The flag decides whether
    // choosing option 0 makes a sound.
    void Step(bool firstSound = true) {
        Frames(1);
        popup->Update(firstSound);
    }
    eng::Color LabelColour(int option) const { return popup->options[option]->label->color(); }

    RecordingPopup* popup = nullptr;
    std::vector<std::string> chosen;
};

// Cancel normally runs the second option, unless the first was set to answer it. Either way the
// cancel sound is played, not the confirm sound.
TEST_F(ChoicePopupTest, CancelRunsTheSecondOptionOrBothWithCancelRunsFirst) {
    popup->Open();
    Press(KeyCode::Backspace);
    EXPECT_EQ(chosen, (std::vector<std::string>{"no"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Cancel}));

    // A single acknowledging option: it answers cancel as well.
    chosen.clear();
    popup->played.clear();
    popup->SetFirstOption(
        "OK", [this] { chosen.push_back("ok"); }, true);
    popup->SetSecondOption("", nullptr);
    // Hiding the option also takes it away from the arrow keys, so the cursor stays at 0 and no
    // further sound is added.
    popup->SetSecondOptionVisible(false);
    Press(KeyCode::Backspace);
    EXPECT_EQ(chosen, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Cancel}));
    // With one option, left and right do nothing.
    Press(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(popup->cursor(), 0);
    EXPECT_EQ(popup->played.size(), 1u);
}

TEST_F(ChoicePopupTest, RightWrapsAndAHeldKeyAlternatesEveryQuarterSecondWithoutSpeedingUp) {
    popup->Open();
    Press(KeyCode::RightArrow);
    EXPECT_EQ(popup->cursor(), 1);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(popup->cursor(), 0) << "right on option 1 wraps to option 0";
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm, CommonSe::Confirm}));

    // Held from the next frame: a move at once, then one every 0.23 s (14 frames at 60 per second).
    popup->played.clear();
    // Idle frames separate the hold from the presses above, so it starts as a fresh press.
    Frames(30);
    const std::int64_t from = Next();
    // The hold outlasts the 60 steps below, so the key is not released while moves are being
    // counted.
    script->Hold(KeyCode::RightArrow, from, from + 100);
    std::vector<std::int64_t> moves;
    std::int32_t last = popup->cursor();
    for (int i = 0; i < 60; ++i) {
        Step();
        if (popup->cursor() != last) {
            moves.push_back(eng::Time::frameCount() - from);
            last = popup->cursor();
        }
    }
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], 0);
    const std::int64_t gap = moves[1] - moves[0];
    // 0.23 s at 60 frames per second is 13.8 frames, so the tolerance of one frame admits a gap of
    // 13 or 14. With 14, the moves fall on frames 0, 14, 28, 42 and 56.
    EXPECT_NEAR(static_cast<double>(gap), 0.23 * 60.0, 1.0);
    for (std::size_t i = 2; i < moves.size(); ++i)
        EXPECT_EQ(moves[i] - moves[i - 1], gap) << "a constant repeat";
}

TEST_F(ChoicePopupTest, DecideSoundsAndColoursFollowTheFlags) {
    popup->Open();
    Press(KeyCode::Return, false);
    EXPECT_EQ(chosen, (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(popup->played.empty()) << "option 0 without the first-sound flag is silent";
    Press(KeyCode::Return, true);
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm}));

    popup->played.clear();
    chosen.clear();
    popup->options[1]->enabled = false;
    // Set before opening, so that the popup starts on the option that was just disabled.
    popup->SetCursor(1);
    popup->Open();
    popup->RefreshColours();
    EXPECT_EQ(LabelColour(1), game::UiColorTable::GetColor(game::UiColorTable::kDimmed))
        << "even under the cursor";
    EXPECT_EQ(LabelColour(0), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // Being disabled affects only the colour here: the action still runs, and option 1 sounds
    // although the flag is false.
    Press(KeyCode::Return, false);
    EXPECT_EQ(chosen, (std::vector<std::string>{"no"})) << "a disabled option still runs";
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm})) << "option 1 always sounds";
}

TEST_F(ChoicePopupTest, ClicksMoveThenDecideAndAreHookedOnce) {
    popup->Open();
    popup->Open();
    ASSERT_NE(popup->cursorMark(), nullptr);
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), popup->options[0]->cursorAnchor->transform());
    // If opening twice had hooked two listeners, this one click would move the cursor and then
    // decide at once, and the list would not be empty.
    popup->options[1]->clickTarget->Click();
    EXPECT_TRUE(chosen.empty()) << "a click on the other option only moves the cursor";
    EXPECT_EQ(popup->cursor(), 1);
    // The mark follows the cursor by being reparented to the anchor of the current option.
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), popup->options[1]->cursorAnchor->transform());
    popup->options[1]->clickTarget->Click();
    EXPECT_EQ(chosen, (std::vector<std::string>{"no"})) << "one listener although opened twice";
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm, CommonSe::Confirm}));

    // A start index with no option changes nothing.
    popup->SetCursor(5);
    EXPECT_EQ(popup->startIndex(), 0);
}

// An empty text hides the message object, but a later text only changes the label. Nothing in
// SetMessage switches the object back on.
TEST_F(ChoicePopupTest, AnEmptyMessageHidesItAndALaterTextLeavesItHidden) {
    popup->SetMessage("Overwrite?");
    EXPECT_TRUE(popup->message->gameObject()->activeSelf());
    EXPECT_EQ(popup->message->label->text(), "Overwrite?");
    popup->SetMessage("");
    EXPECT_FALSE(popup->message->gameObject()->activeSelf());
    popup->SetMessage("Load this game?");
    EXPECT_FALSE(popup->message->gameObject()->activeSelf());
    EXPECT_EQ(popup->message->label->text(), "Load this game?");
}

}  // namespace
