// The shop's two pickers: the two-option question and the count picker, on small fixtures of their parts.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/title/QuantityPicker.h"
#include "game/menu/title/QuantityPickerView.h"
#include "game/menu/title/TwoOptionPanel.h"
#include "game/menu/title/TwoOptionPanelView.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::title::QuantityPicker;
using game::title::TwoOptionPanel;
using testing_support::Child;

// The component sits on a new child of its own, so a view can link each text separately, as it
// would with a laid-out prefab.
eng::Text* TextChild(eng::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}
// The label goes on a further child named "Text" and is linked by hand, because the view created
// here has no label until one is assigned.
game::IconLabelView* NameChild(eng::GameObject* parent, const char* name) {
    auto* view = Child(parent, name)->AddComponent<game::IconLabelView>();
    view->label = TextChild(view->gameObject(), "Text");
    return view;
}

// Replaces the panel's sound output with a log, so a test can check which sound ids were asked for
// and in what order.
class RecordingTwoOptionPanel : public TwoOptionPanel {
public:
    std::vector<std::int32_t> played;

protected:
    // The base version is not called, so a sound request ends in the log.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Does the same for the count picker. The log also collects what set-up plays, which is why
// Prepare empties it.
class RecordingQuantityPicker : public QuantityPicker {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Drives the two-option question through keys and clicks. Each option's action appends its own
// index to `answers`, so one vector shows which option was decided, how often and in what order.
class TwoOptionPanelTest : public InputFixture {
protected:
    TwoOptionPanelTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Question");
        auto* view = root->AddComponent<game::title::TwoOptionPanelView>();
        view->firstName = NameChild(root, "FirstName");
        view->secondName = NameChild(root, "SecondName");
        view->firstPart = TextChild(root, "FirstPart");
        view->secondPart = TextChild(root, "SecondPart");
        view->firstOption = TextChild(root, "Yes");
        view->secondOption = TextChild(root, "No");
        panel = root->AddComponent<RecordingTwoOptionPanel>();
        panel->view = view;
        // Anchor i and target i belong to option i. Both lists must be filled before Setup, which
        // puts the cursor under the second anchor straight away.
        for (std::int32_t i = 0; i < 2; ++i) {
            panel->optionAnchors.emplace_back(Child(root, "Anchor"));
            panel->optionTargets.push_back({i, nullptr});
        }
        panel->Initialize();
        panel->Setup(
            "Bronze Sword", "Oak Staff", [this] { answers.push_back(0); }, [this] { answers.push_back(1); });
    }
    // The frame runs first and the input is read afterwards, so UpdateInput sees the keys of the
    // frame that has just started.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->UpdateInput();
        }
    }
    // The first Step is a frame without the key. Without it, two taps of the same key in a row
    // could look like one held key instead of two presses.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    eng::Color OptionColour(std::int32_t i) {
        return (i == 0 ? panel->view->firstOption : panel->view->secondOption)->color();
    }

    RecordingTwoOptionPanel* panel = nullptr;
    std::vector<std::int32_t> answers;
};

TEST_F(TwoOptionPanelTest, SetupPutsTheCursorOnTheSecondOptionAndDecideRunsItsAction) {
    EXPECT_EQ(panel->CursorIndex(), 1);
    EXPECT_EQ(OptionColour(1), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(OptionColour(0), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // The index alone would not show that the visible mark moved, so the mark's parent is compared
    // with the anchor too.
    EXPECT_EQ(panel->cursor()->transform()->parent(), panel->optionAnchors[1]->transform());
    Tap(KeyCode::Return);
    // A single entry of 1 shows that the second action ran exactly once and the first not at all.
    EXPECT_EQ(answers, std::vector<std::int32_t>({1}));
    EXPECT_TRUE(panel->played.empty()) << "deciding plays nothing itself";
}

TEST_F(TwoOptionPanelTest, LeftAndRightMoveWithoutWrapWhileUpAndDownDoNothing) {
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->CursorIndex(), 1);
    EXPECT_TRUE(panel->played.empty());
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(panel->CursorIndex(), 0);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(panel->CursorIndex(), 0) << "no wrap at the first option";
    // The first Left goes from 1 to 0 and the second stays at 0, yet each logs sound 2. Up and
    // Down added nothing before them.
    EXPECT_EQ(panel->played, std::vector<std::int32_t>({2, 2})) << "the end still sounds";
    Tap(KeyCode::Return);
    EXPECT_EQ(answers, std::vector<std::int32_t>({0}));
}

TEST_F(TwoOptionPanelTest, AClickMovesToTheOtherOptionAndASecondClickDecides) {
    // The cursor starts on option 1, so the first click on option 0 only moves it there. The next
    // click finds the cursor already on that option and runs its action.
    panel->optionTargets[0].Click();
    EXPECT_EQ(panel->CursorIndex(), 0);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>({2}));
    EXPECT_TRUE(answers.empty());
    panel->optionTargets[0].Click();
    EXPECT_EQ(answers, std::vector<std::int32_t>({0}));
}

// The sample's tables (the money cap) and the input.
class QuantityPickerTest : public MasterDataTestBase {
protected:
    // The master data has to load first because the picker's total is limited by a constant from
    // it. If loading fails, the fatal assertion ends the set-up and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
        eng::GameObject* root = eng::GameObject::CreateUI("Count");
        auto* view = root->AddComponent<game::title::QuantityPickerView>();
        view->captionLabel = TextChild(root, "Caption");
        view->nameLabel = NameChild(root, "Name");
        view->unitPriceText = TextChild(root, "Price");
        view->countText = TextChild(root, "Count");
        view->totalText = TextChild(root, "Total");
        // The arrows are plain objects that are only shown or hidden. Clicks go to the separate
        // minus and plus buttons below.
        view->minusArrow = Child(root, "Minus");
        view->plusArrow = Child(root, "Plus");
        picker = root->AddComponent<RecordingQuantityPicker>();
        picker->view = view;
        picker->minusButton = Child(root, "MinusButton")->AddComponent<eng::Button>();
        picker->plusButton = Child(root, "PlusButton")->AddComponent<eng::Button>();
        picker->decideButton = Child(root, "DecideButton")->AddComponent<eng::Button>();
        picker->Open();
    }
    // Gives the picker a price and a maximum, then empties the sound log so that a test counts
    // only the sounds of its own steps.
    void Prepare(std::int32_t price, std::int32_t maximum, bool withCallback = true) {
        // The lambda is wrapped in DecideHandler explicitly because a capturing lambda and nullptr
        // have no common type for the conditional operator.
        picker->Setup("Herb Tonic", price, maximum, 0, 192, true,
                      withCallback
                          ? QuantityPicker::DecideHandler([this](std::int32_t n) { counts.push_back(n); })
                          : nullptr,
                      false, 0, 0);
        picker->played.clear();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            picker->UpdateInput(true);
        }
    }
    // The key is set for the frame after the current one, which is the very frame the following
    // Step runs.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, eng::Time::frameCount() + 1);
        Step();
    }
    bool Shown(eng::GameObject* object) { return object->activeSelf(); }

    eng::InputScript* script = nullptr;
    RecordingQuantityPicker* picker = nullptr;
    // The numbers handed to the decide callback, in order. It stays empty when a decision is
    // refused.
    std::vector<std::int32_t> counts;
};

TEST_F(QuantityPickerTest, TheCountStaysBetweenOneAndTheMaximumWithItsArrowsAndTotal) {
    Prepare(30, 3);
    EXPECT_EQ(picker->count(), 1);
    // An arrow is shown only while a step in its direction is possible: at 1 of 3 there is only
    // plus, at 3 of 3 only minus.
    EXPECT_FALSE(Shown(picker->view->minusArrow.get()));
    EXPECT_TRUE(Shown(picker->view->plusArrow.get()));
    // Four presses from 1 with a maximum of 3 give 2, 3, 3, 3, so the total is 3 * 30 = 90.
    for (int i = 0; i < 4; ++i)
        Tap(KeyCode::RightArrow);
    EXPECT_EQ(picker->count(), 3) << "held at the maximum";
    EXPECT_EQ(picker->view->totalText->text(), "90");
    EXPECT_TRUE(Shown(picker->view->minusArrow.get()));
    EXPECT_FALSE(Shown(picker->view->plusArrow.get()));
    // The parentheses matter: this is four entries of 2, while braces would make the two entries 4
    // and 2.
    EXPECT_EQ(picker->played, std::vector<std::int32_t>(4, 2)) << "every step sounds, at the end too";
    for (int i = 0; i < 4; ++i)
        Tap(KeyCode::LeftArrow);
    EXPECT_EQ(picker->count(), 1);
    Tap(KeyCode::Return);
    EXPECT_EQ(counts, std::vector<std::int32_t>({1}));
}

TEST_F(QuantityPickerTest, AMaximumOfOneHidesBothArrowsAndTheButtonsDoNothing) {
    Prepare(30, 1);
    EXPECT_FALSE(Shown(picker->view->minusArrow.get()));
    EXPECT_FALSE(Shown(picker->view->plusArrow.get()));
    // Invoke runs the click handler directly, without a frame or UpdateInput. With no room to
    // step, a click stays silent, unlike an arrow key at the end of the range.
    picker->plusButton->onClick.Invoke();
    picker->minusButton->onClick.Invoke();
    EXPECT_EQ(picker->count(), 1);
    EXPECT_TRUE(picker->played.empty());
    picker->decideButton->onClick.Invoke();
    EXPECT_EQ(counts, std::vector<std::int32_t>({1}));
    EXPECT_EQ(picker->played, std::vector<std::int32_t>({2}));
}

// With a maximum of 0 the count drops below its usual lowest value of 1, and deciding logs sound 4
// in place of 2 and leaves the callback uncalled.
TEST_F(QuantityPickerTest, AMaximumOfZeroKeepsTheCountAtZeroAndRefusesDecide) {
    Prepare(30, 0);
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(picker->count(), 0);
    EXPECT_FALSE(Shown(picker->view->minusArrow.get()));
    EXPECT_FALSE(Shown(picker->view->plusArrow.get()));
    // The arrow keys tapped above may have logged sounds, so the log is emptied to leave only the
    // answer to Return.
    picker->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(picker->played, std::vector<std::int32_t>({4}));
}

TEST_F(QuantityPickerTest, DecideSoundsWithoutACallbackAndTheTotalNeverPassesTheMoneyCap) {
    // Two pieces at 6000000 come to 12000000 before the cap, so the total is expected to be the
    // cap itself. The callback is null here.
    Prepare(6000000, 2, false);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(picker->GetTotal(), game::ConfigManager::GetMasterConstantA());
    picker->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(picker->played, std::vector<std::int32_t>({2}));
}

}  // namespace
