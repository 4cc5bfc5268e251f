/*
 * Runs a popup with two options through scripted key input and checks its cursor, its sounds and
 * the actions it runs. The fixture builds the popup's object tree while it is inactive, activates
 * it, sets texts and actions and then calls Reset, which leaves the cursor on the second option.
 * From there a tap goes through the input script, and the engine's frames bring it to the popup.
 * The tests read the cursor index, the recorded sound ids and the list of actions that ran.
 */
#include "game/menu/owned/TwoOptionPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::owned::TwoOptionPopup;

// Keeps the ids of the requested sounds in order, so moves, decisions and cancels can be told
// apart by count and id.
class RecordingTwoOptionPopup : public TwoOptionPopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

eng::GameObject* OptionChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A popup with a message and two options over the sample's cursors and the input services; the engine ticks
// it, and each run records which action ran.
class TwoOptionPopupTest : public CursorFixture {
protected:
    // The input objects and one frame have to come before the key bindings are reset, and the
    // bindings before any tap.
    void SetUp() override {
        input_test::CreateInputObjects();
        Frames(1);  // the pad configuration sets itself up when it starts
        game::KeyBindingSetup::ResetToDefaults();

        eng::GameObject* root = OptionChild(parent, "Popup");
        // Inactive while it is being built: the popup looks at its options on activation, and with
        // fewer than two it would log an error and have no cursor.
        root->SetActive(false);
        popup = root->AddComponent<RecordingTwoOptionPopup>();
        popup->message = OptionChild(root, "Message")->AddComponent<eng::Text>();
        for (const char* name : {"First", "Second"}) {
            eng::GameObject* object = OptionChild(root, name);
            popup->options.push_back({object, OptionChild(object, "Label")->AddComponent<eng::Text>(),
                                      OptionChild(object, "Anchor")});
        }
        root->SetActive(true);
        // Stops here if the popup refused its options, since Index reads through this pointer.
        ASSERT_NE(popup->cursor(), nullptr);
        popup->SetFirstOption("Yes", [this] { ran.push_back("first"); });
        popup->SetSecondOption("No", [this] { ran.push_back("second"); });
        popup->SetMessage("Really?");
        popup->Reset();
    }
    // Queues the key for the coming frame, then runs three frames so that the tap is over before
    // the next one starts.
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(3);
    }
    std::int32_t Index() const { return popup->cursor()->Index(); }

    RecordingTwoOptionPopup* popup = nullptr;
    std::vector<std::string> ran;
};

TEST_F(TwoOptionPopupTest, OpensOnTheSecondOptionAndLeftAndRightWrapBetweenTheTwo) {
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(popup->GetMessage(), std::optional<std::string>("Really?"));
    EXPECT_EQ(popup->options[0].label->text(), "Yes");
    // With two options both arrows wrap: right from 1 goes to 0 and left from 0 goes back to 1,
    // with sound 2 for each move.
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Index(), 0) << "right from the second wraps to the first";
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Index(), 1) << "left from the first wraps to the second";
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2}));
    EXPECT_TRUE(ran.empty());
}

TEST_F(TwoOptionPopupTest, AHeldKeyMovesAtOnceThenEvery23HundredthsOfASecond) {
    // 60 frames a second: 0.23 s is 14 frames, so a hold of 64 frames moves at once and then 4 times.
    const std::int64_t start = eng::Time::frameCount() + 1;
    // Both ends count, so the key is down for 64 frames. Moves fall on frames 0, 14, 28, 42 and 56
    // of the hold; the next would be on 70, after the release.
    eng::InputScript::Current().Hold(KeyCode::RightArrow, start, start + 63);
    std::vector<std::int32_t> seen{Index()};
    // Runs two frames more than the hold lasts, so a move after the release would show up. Only
    // changes of the index are stored, which gives the start value and then one entry for each
    // move.
    for (int i = 0; i < 66; ++i) {
        Frames(1);
        if (seen.back() != Index())
            seen.push_back(Index());
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(popup->played, std::vector<std::int32_t>(5, 2));
}

TEST_F(TwoOptionPopupTest, DecideRunsTheChosenActionAndCancelTheSecond) {
    Tap(KeyCode::Return);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"})) << "decide straight after Reset";
    // Reset left the cursor on 1, so Left brings it to 0 and the next Return runs the first
    // action.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(ran.back(), "first");
    Tap(KeyCode::Backspace);
    EXPECT_EQ(ran.back(), "second");
    // Decide, move and decide each play 2; the cancel plays 902.
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2, 2, 902}));
    EXPECT_NE(popup->gameObject(), nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popup never hides itself";
}

TEST_F(TwoOptionPopupTest, WithTheSecondOptionHiddenItIsAOneButtonNotice) {
    popup->SetSecondOptionVisible(false);
    // The cursor is read only after a frame has passed since the option was hidden.
    Frames(1);
    EXPECT_EQ(Index(), 0);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(popup->played.empty()) << "no moves, no sound";
    Tap(KeyCode::Return);
    // Cancel still runs the second action although its option is hidden, so a notice with one
    // button can react to being dismissed.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 902}));
}

TEST_F(TwoOptionPopupTest, OneOptionIsAnErrorAndThePopupDoesNothing) {
    eng::GameObject* root = OptionChild(parent, "Broken");
    root->SetActive(false);
    auto* broken = root->AddComponent<RecordingTwoOptionPopup>();
    // The label and anchor may be null here because the popup is turned down for its number of
    // options.
    broken->options.push_back({OptionChild(root, "Only"), nullptr, nullptr});
    root->SetActive(true);
    EXPECT_EQ(broken->cursor(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "owned::TwoOptionPopup: 'Broken'"), 1u);
    // The fixture's own popup is active too and gets the same key, so only the broken one's sounds
    // are checked.
    Tap(KeyCode::Return);
    EXPECT_TRUE(broken->played.empty());
}

}  // namespace
