/*
 * Drives a two-option popup with scripted keys and direct clicks, then checks the cursor, the
 * callbacks that ran and the sound ids that were requested. The fixture fills in both options but
 * leaves the popup unopened, so a test can still hide an option or choose the start cursor before
 * Open. Key input reaches the popup through a frame advance followed by UpdateInput.
 */
#include "game/menu/title/VerticalChoicePopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;

class RecordingVerticalPopup : public game::VerticalChoicePopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class VerticalChoicePopupTest : public InputFixture {
protected:
    VerticalChoicePopupTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = root->AddComponent<RecordingVerticalPopup>();
        popup_test::AddOptions(root, popup->options, true);
        // The option widgets have to be in place before labels and actions are set on them. Each
        // action writes to the fixture's list, which records what ran and in which order.
        popup->SetFirstOption("Resume", [this] { chosen.push_back("first"); });
        popup->SetSecondOption("Give Up", [this] { chosen.push_back("second"); });
    }
    void Press(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    void Step() {
        Frames(1);
        popup->UpdateInput();
    }

    RecordingVerticalPopup* popup = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(VerticalChoicePopupTest, WithOneActiveOptionAHeldKeyNeitherMovesNorSounds) {
    popup->options[1]->gameObject()->SetActive(false);
    popup->Open();
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 40);
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(popup->CursorIndex(), 0);
    EXPECT_TRUE(popup->played.empty());
}

TEST_F(VerticalChoicePopupTest, WithTwoOptionsANewPressMovesAtOnceAndWraps) {
    popup->SetCursor(1);
    popup->Open();
    ASSERT_EQ(popup->CursorIndex(), 1);
    // Down from the last index, 1, wraps to 0, and up from 0 wraps back to 1. Each move requests
    // sound 2.
    Press(KeyCode::DownArrow);
    EXPECT_EQ(popup->CursorIndex(), 0);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(popup->CursorIndex(), 1);
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(VerticalChoicePopupTest, AClickOnASelectedDisabledOptionRunsItWhileDecideBuzzes) {
    popup->Open();
    popup->SetFirstOptionEnabled(false);
    Press(KeyCode::Return);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{4}));
    // Invokes the click event directly, bypassing key input. The disabled state stops the decide
    // key, which gives sound 4 and no callback, but not this path.
    popup->options[0]->clickTarget->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::string>{"first"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{4, 2}));
}

TEST_F(VerticalChoicePopupTest, SetCursorOutsideTheOptionsKeepsTheStartOption) {
    popup->SetCursor(1);
    popup->SetCursor(5);
    // An index out of range is ignored, not clamped: clamping -1 would have moved the start option
    // to 0.
    popup->SetCursor(-1);
    EXPECT_EQ(popup->initialIndex(), 1);
    popup->Open();
    EXPECT_EQ(popup->CursorIndex(), 1);
}

TEST_F(VerticalChoicePopupTest, ClosingHidesAndDestroysThePopup) {
    popup->Open();
    EXPECT_TRUE(popup->shown());
    // The Ref turns false once its object is destroyed, whereas the raw popup pointer would stay
    // non-null. Destruction waits for the end of the frame, so shown() can still be read right
    // after Close, but popup must not be used after the next frame.
    const eng::Ref<game::VerticalChoicePopup> kept = popup;
    popup->Close();
    EXPECT_FALSE(popup->shown());
    Frames(1);
    EXPECT_FALSE(kept) << "destroyed at the end of the frame";
}

}  // namespace
