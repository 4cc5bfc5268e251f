/*
 * Tests a two-option panel that asks a question and runs an action for the answer. Configure gives
 * it a message and two options, Show places the cursor, and from then on keys are handled in Tick,
 * one call per frame, while clicks act at once through the row's button. The actions append their
 * names to a list and the sounds their ids, so both what ran and in which order can be checked.
 */
#include "game/menu/title/OverlayChoicePanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/lists/CommandRows.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::OverlayChoicePanel;

// Stores the sound ids in order. In these tests 2 accompanies moving and deciding, and 902
// cancelling.
class RecordingChoicePanel : public OverlayChoicePanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

eng::GameObject* PanelChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A panel with its message, caption and two option rows (label, anchor, click target) over the sample's
// cursors and the input services; its owner ticks it once a frame, and each action records that it ran.
class OverlayChoicePanelTest : public CursorFixture {
protected:
    void SetUp() override {
        input_test::CreateInputObjects();
        Frames(1);  // the pad configuration sets itself up when it starts
        game::KeyBindingSetup::ResetToDefaults();

        eng::GameObject* root = PanelChild(parent, "Panel");
        panel = root->AddComponent<RecordingChoicePanel>();
        panel->messageLabel = PanelChild(root, "Message")->AddComponent<eng::Text>();
        panel->captionLabel = PanelChild(root, "Caption")->AddComponent<eng::Text>();
        // The order of the rows fixes the cursor index: "First" is 0 and "Second" is 1.
        for (const char* name : {"First", "Second"}) {
            eng::GameObject* object = PanelChild(root, name);
            auto* label = object->AddComponent<game::lists::OptionLabel>();
            label->label = PanelChild(object, "Label")->AddComponent<eng::Text>();
            panel->optionRows.push_back(
                {label, PanelChild(object, "Anchor"), object->AddComponent<eng::Button>()});
        }
    }
    // Whether cancelling also runs the first action is handed over together with the first option.
    // It can be called again while the panel is shown, as the cancel test does.
    void Configure(bool cancelRunsFirst) {
        panel->SetMessage("Take it?");
        panel->SetFirstOption(
            "Take", [this] { ran.push_back("first"); }, cancelRunsFirst);
        panel->SetSecondOption("Leave", [this] { ran.push_back("second"); });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->Tick();
        }
    }
    // The key is down on the next frame and two idle frames follow: starting at frame 10 it is
    // pressed on 11 and up on 12 and 13. A following Tap is therefore a new press and not a hold.
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Step(3);
    }
    std::int32_t Index() const { return panel->cursor()->Index(); }
    eng::Color LabelColour(std::size_t row) const { return panel->optionRows[row].label->label->color(); }

    RecordingChoicePanel* panel = nullptr;
    std::vector<std::string> ran;
};

TEST_F(OverlayChoicePanelTest, ShowPutsTheCursorOnTheInitialOptionAndHighlightsTheMessage) {
    Configure(false);
    // With two rows the valid indices are 0 and 1; 5 is ignored and the index stays at 0.
    panel->SetInitialIndex(5);
    EXPECT_EQ(panel->initialIndex(), 0) << "no such row";
    panel->SetInitialIndex(1);
    panel->Show();
    EXPECT_TRUE(panel->shown());
    ASSERT_NE(panel->cursor(), nullptr);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(panel->messageLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(panel->GetMessage(), "Take it?");
    EXPECT_EQ(panel->GetCaption(), "");
    // The message colour is there right after Show, whereas the option labels are read after one
    // tick.
    Step();
    EXPECT_EQ(LabelColour(1), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(LabelColour(0), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

TEST_F(OverlayChoicePanelTest, HoldingRightAlternatesTheOptionsEvery23HundredthsOfASecondWithTheSound) {
    Configure(false);
    panel->Show();
    // 60 frames a second: 0.23 s is 14 frames, so a hold of 64 frames moves at once and then 4 times.
    const std::int64_t start = eng::Time::frameCount() + 1;
    eng::InputScript::Current().Hold(KeyCode::RightArrow, start, start + 63);
    std::vector<std::int32_t> seen{Index()};
    // 64 held frames and two more. The moves come on held frames 0, 14, 28, 42 and 56; a sixth
    // would need a hold of about 70 frames. Moving right from option 1 leads back to 0.
    for (int i = 0; i < 66; ++i) {
        Step();
        if (seen.back() != Index())
            seen.push_back(Index());
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 0, 1, 0, 1}));
    // Round brackets make this five elements of value 2, one sound for each move, and not a list
    // of 5 and 2.
    EXPECT_EQ(panel->played, std::vector<std::int32_t>(5, 2));
    EXPECT_TRUE(ran.empty());
}

TEST_F(OverlayChoicePanelTest, WithTheSecondOptionHiddenTheKeysDoNotMoveAndDecideRunsTheFirst) {
    Configure(false);
    panel->SetSecondOptionVisible(false);
    panel->Show();
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Index(), 0);
    // With one option left, the arrow keys are silent as well as without effect.
    EXPECT_TRUE(panel->played.empty());
    Tap(KeyCode::Return);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // The one sound comes from deciding, since the arrow presses before it added none.
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{2}));
    // A click on the one option still decides it.
    ASSERT_TRUE(panel->optionRows[0].click->Click());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
}

TEST_F(OverlayChoicePanelTest, CancelRunsTheSecondActionAndTheFirstBeforeItWhenAsked) {
    Configure(false);
    panel->Show();
    Tap(KeyCode::Backspace);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    ran.clear();
    // The options are replaced on the open panel without another Show, and the next cancel already
    // uses the new setting.
    Configure(true);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // One cancel sound per key press, even though the second press runs two actions.
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{902, 902}));
}

TEST_F(OverlayChoicePanelTest, AClickMovesTheCursorThereAndASecondClickDecidesIt) {
    Configure(false);
    panel->Show();
    ASSERT_EQ(Index(), 0);
    // The cursor is on row 0, so this click only selects row 1 and no action runs. The next click
    // on the same row finds the cursor there and decides.
    ASSERT_TRUE(panel->optionRows[1].click->Click());
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(LabelColour(1), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{2}));
    ASSERT_TRUE(panel->optionRows[1].click->Click());
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{2, 2}));

    // An option without its action only sounds.
    panel->SetSecondOption("Leave", nullptr);
    ASSERT_TRUE(panel->optionRows[1].click->Click());
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(panel->played.size(), 3u);
    // Showing again binds no second click action.
    panel->Show();
    // One click must add exactly one sound, from 3 to 4. A handler bound a second time by Show
    // would have made it 5.
    ASSERT_TRUE(panel->optionRows[0].click->Click());
    EXPECT_EQ(panel->played.size(), 4u);
}

TEST_F(OverlayChoicePanelTest, ThePanelNeedsTwoOptionRows) {
    // With a single row left, both calls throw, even the one that concerns only the first option,
    // whose row still exists.
    panel->optionRows.pop_back();
    EXPECT_THROW(panel->SetSecondOption("Leave", nullptr), eng::InvalidOperationException);
    EXPECT_THROW(panel->SetFirstOptionVisible(false), eng::InvalidOperationException);
}

}  // namespace
