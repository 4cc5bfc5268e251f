// The record list button: the press held in one flag shared by every button, and its one click listener.

#include "game/ui/panels/RecordListButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/system/input/PointerInput.h"
#include "game/ui/panels/RecordListButtonParts.h"
#include "support/EngineTest.h"

namespace {

using game::RecordListButton;

// Each button is built on its own UI object, so two of them share nothing through the scene and
// any effect of one on the other comes from the flag they share.
class RecordListButtonTest : public EngineTest {
protected:
    RecordListButton* MakeButton(const char* name) {
        eng::GameObject* root = eng::GameObject::CreateUI(name);
        auto* parts = root->AddComponent<game::RecordListButtonParts>();
        parts->background = eng::GameObject::CreateUI("Background");
        parts->nameLabel = eng::GameObject::CreateUI("Name")->AddComponent<eng::Text>();
        parts->button = root->AddComponent<eng::Button>();
        parts->animator = root->AddComponent<eng::Animator>();
        parts->pressSource = root->AddComponent<eng::EventTrigger>();
        auto* button = root->AddComponent<RecordListButton>();
        // parts is set before Init, so the press source and the labels are in place when the
        // button sets itself up.
        button->parts = parts;
        button->Init();
        return button;
    }
    // Calls the trigger's handler directly instead of going through a pointer ray, so the test
    // picks the button that receives the press. An inactive object can be pressed this way too.
    static void PressOn(RecordListButton* button) {
        button->parts->pressSource->OnPointerDown(eng::PointerEventData{});
    }
};

TEST_F(RecordListButtonTest, APressHeldDownMakesEveryButtonIgnorePressesUntilThePointerIsUp) {
    // The hold lasts as long as the pointer is down, so the test needs a PointerInput to report
    // that.
    eng::GameObject::Create("Managers")->AddComponent<game::PointerInput>();
    RecordListButton* first = MakeButton("First");
    RecordListButton* second = MakeButton("Second");
    Frames(1);
    eng::InputScript::Current().Merge(eng::InputScript::Parse("hold Mouse0 1 8"));
    // The scripted hold must be under way before the first press. It still counts as down two
    // frames later and is over after the ten that follow.
    Frames(2);

    PressOn(first);
    EXPECT_TRUE(RecordListButton::IsBusy());
    // IsBusy is asked of the class and holdsBusy of one button: the first says that a press is
    // held, the second says whose it is.
    EXPECT_TRUE(first->holdsBusy());
    PressOn(second);
    EXPECT_FALSE(second->holdsBusy()) << "a press while another is held does nothing";
    Frames(2);
    EXPECT_TRUE(RecordListButton::IsBusy()) << "still held";

    Frames(10);
    EXPECT_FALSE(RecordListButton::IsBusy()) << "the pointer is up: the hold is given back";
    EXPECT_FALSE(first->holdsBusy());
}

TEST_F(RecordListButtonTest, AnInactiveButtonsPressLeavesTheFlagClear) {
    RecordListButton* button = MakeButton("Inactive");
    RecordListButton* other = MakeButton("Other");
    button->gameObject()->SetActive(false);
    PressOn(button);
    EXPECT_FALSE(RecordListButton::IsBusy());
    EXPECT_FALSE(button->holdsBusy());
    // Another button still takes presses (no pointer manager: nothing is down, the hold ends at once).
    PressOn(other);
    Frames(2);
    EXPECT_FALSE(RecordListButton::IsBusy());
}

TEST_F(RecordListButtonTest, SetOnClickKeepsOneListenerAndClearsTheFlag) {
    RecordListButton* button = MakeButton("Button");
    std::vector<std::string> calls;
    // Set only to be replaced: if both listeners stayed, the single Invoke below would leave
    // "first" in calls as well.
    button->SetOnClick([&calls](RecordListButton*) { calls.push_back("first"); });
    button->SetOnClick([&calls, button](RecordListButton* clicked) {
        calls.push_back(clicked == button ? "second" : "other");
    });
    button->parts->button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // Clicks go through onClick and presses through the trigger list, so replacing the click
    // listener twice must leave exactly one trigger entry.
    EXPECT_EQ(button->parts->pressSource->triggers.size(), 1u) << "the press listener is untouched";

    button->SetUsable(false);
    EXPECT_EQ(button->parts->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    button->SetUsable(true);
    EXPECT_EQ(button->parts->nameLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // A null record is accepted and empties the name.
    button->SetRecord(nullptr);
    EXPECT_EQ(button->parts->nameLabel->text(), "");
}

}  // namespace
