// The party screens' two-choice popup: its keys run the options without a sound, a click plays the cursor
// sound first, and the cursor stays on the options there are.
#include "game/menu/owned/TwoChoicePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/system/input/InputFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace two_choice_popup_test {
namespace {

using eng::KeyCode;
using game::CommonSe;

// Collects the sound ids instead of playing them, so a test can check the sounds that came as well
// as that none did.
class TwoChoiceRecordingPopup : public game::owned::TwoChoicePopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class TwoChoicePopupTest : public InputFixture {
protected:
    // The popup is wired by hand: caption, message and options have to be in place before the
    // actions are set. Each action only appends its name, so chosen keeps the order in which the
    // actions ran.
    TwoChoicePopupTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Question");
        popup = root->AddComponent<TwoChoiceRecordingPopup>();
        popup->caption = popup_test::Child(root, "Caption")->AddComponent<eng::Text>();
        popup->messageLabel = popup_test::Child(root, "Message")->AddComponent<eng::Text>();
        popup_test::AddOptions(root, popup->options, true);
        popup->SetFirstOption("Yes", [this] { chosen.emplace_back("yes"); });
        popup->SetSecondOption("No", [this] { chosen.emplace_back("no"); });
    }
    // One step goes by before the tap is queued and another carries it to the popup, so two
    // presses in a row stay apart.
    void Press(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    // The frame runs first so that Tick works on that frame's input; the test ticks the popup
    // itself.
    void Step() {
        Frames(1);
        popup->Tick();
    }

    TwoChoiceRecordingPopup* popup = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(TwoChoicePopupTest, KeysMoveAndRunTheOptionsWithoutASound) {
    popup->SetMessage("Leave Ada behind?");
    EXPECT_EQ(popup->GetMessage(), "Leave Ada behind?");
    popup->Open();
    Press(KeyCode::RightArrow);
    EXPECT_EQ(popup->cursor(), 1);
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm}))
        << "a move plays the cursor sound";
    // Cleared so that the last check covers deciding and cancelling alone, without the sound of
    // the move.
    popup->played.clear();
    Press(KeyCode::Return);
    Press(KeyCode::Backspace);
    // The cursor is on 1, so Return runs the second option, and Backspace as cancel runs the
    // second as well: "no" twice.
    EXPECT_EQ(chosen, (std::vector<std::string>{"no", "no"}));

    // Cancel with cancel-runs-first runs both, first then second.
    chosen.clear();
    // Setting the option again replaces its action and turns on the flag. The cursor is still on
    // 1, so the "yes" below can only come from the cancel.
    popup->SetFirstOption(
        "Yes", [this] { chosen.emplace_back("yes"); }, true);
    Press(KeyCode::Backspace);
    EXPECT_EQ(chosen, (std::vector<std::string>{"yes", "no"}));
    EXPECT_TRUE(popup->played.empty()) << "deciding and cancelling play nothing";
}

TEST_F(TwoChoicePopupTest, WithTheSecondOptionHiddenOnlyTheFirstRuns) {
    popup->SetSecondOptionVisible(false);
    popup->Open();
    // With one option left neither arrow has anywhere to go: the cursor stays on 0 and no move
    // sound is recorded.
    Press(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(popup->cursor(), 0);
    Press(KeyCode::Return);
    EXPECT_EQ(chosen, (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(popup->played.empty());
}

TEST_F(TwoChoicePopupTest, AnInitialOptionPastTheOptionsKeepsThePreviousOne) {
    // With two options 1 is the last valid index. The 2 and the -1 are dropped, not clamped
    // (clamping -1 would leave 0), and Open keeps the stored 1.
    popup->SetCursor(1);
    popup->SetCursor(2);
    popup->SetCursor(-1);
    popup->Open();
    EXPECT_EQ(popup->cursor(), 1);
}

TEST_F(TwoChoicePopupTest, AClickOnTheOtherOptionMovesTheHighlightAndOnTheCursorOptionRunsIt) {
    popup->Open();
    popup->options[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(popup->cursor(), 1);
    EXPECT_TRUE(chosen.empty()) << "the first click only moves";
    popup->options[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::string>{"no"}));
    // Puts the highlight back on option 0 so that a single click runs it; played is cleared
    // afterwards so that only that click's sound is compared.
    popup->SelectOption(0);
    popup->played.clear();
    popup->options[0]->clickTarget->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{CommonSe::Confirm}))
        << "a click plays the cursor sound";
}

}  // namespace
}  // namespace two_choice_popup_test
