/*
 * Tests three small popups that hand the player's answer to a callback: a two-option popup, an
 * icon panel with a question, and the name prompt. Each test builds the popup with just the parts
 * it needs, binds actions that write to a local list or counter, and fires the buttons' click
 * events to see which action ran. The tests also cover parts that are not set, and for the name
 * prompt a text entry service that is busy with another request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/IconChoicePanel.h"
#include "game/menu/popups/NameInputPopup.h"
#include "game/menu/popups/TwoOptionPopup.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using popup_test::MakeButton;
using testing_support::Child;

eng::Color AnswerColour(std::int32_t entry) {
    return game::UiColorTable::GetColor(entry);
}

// Raises the button's click event directly, with no pointer or input system involved, so the bound
// action has run by the time this returns.
void PressAnswer(game::LabeledButton* button) {
    button->button->onClick.Invoke();
}

class SmallAnswerPopupsTest : public EngineTest {};

TEST_F(SmallAnswerPopupsTest, TheTwoOptionPopupOpensWithoutItsContentAndKeepsLookApartFromInput) {
    eng::GameObject* root = eng::GameObject::CreateUI("Popup");
    auto* popup = root->AddComponent<game::TwoOptionPopup>();
    popup->firstOption = MakeButton(root, "First");
    popup->secondOption = MakeButton(root, "Second");
    eng::GameObject* content = eng::GameObject::CreateUI("Blocker");
    popup->SetPanelContent(content);
    std::vector<std::string> runs;
    // The last argument is the flag that firstOptionFlag() reports after opening.
    popup->SetFirstOption(
        "Resume", [&] { runs.push_back("first"); }, true);
    popup->SetSecondOption("Give up", [&] { runs.push_back("second"); });

    popup->Open();
    EXPECT_TRUE(popup->shown());
    // The content object was visible when it was handed over, so it is Open that hides it while
    // showing the popup itself.
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(popup->firstOptionFlag());

    // The look only sets the label's colour, and the interactable switch is a separate setting.
    // After these two calls the second label is dimmed but its button still works, while the first
    // label keeps its normal colour even when its button is switched off below.
    popup->SetFirstOptionLook(true);
    popup->SetSecondOptionLook(false);
    EXPECT_EQ(popup->firstOption->label->color(), AnswerColour(game::UiColorTable::kNormalText));
    EXPECT_EQ(popup->secondOption->label->color(), AnswerColour(game::UiColorTable::kDimmed));
    // A grey option still takes the click; only its switch stops it.
    PressAnswer(popup->secondOption.get());
    popup->SetFirstOptionInteractable(false);
    EXPECT_FALSE(popup->firstOption->button->interactable());
    EXPECT_TRUE(popup->secondOption->button->interactable());
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
}

TEST_F(SmallAnswerPopupsTest, TheIconPanelReadsMissingLabelsAsEmptyAndBindsOneActionPerButton) {
    eng::GameObject* root = eng::GameObject::CreateUI("Panel");
    auto* panel = root->AddComponent<game::IconChoicePanel>();
    EXPECT_EQ(panel->GetFirstText(), "");
    EXPECT_EQ(panel->GetSecondText(), "");
    // With no label and no icon set, the setter and PlayIcon have to return without touching
    // anything, and the getters answer with an empty string.
    panel->SetFirstText("skipped without a label");
    panel->PlayIcon(1, 2);

    panel->firstText = Child(root, "First")->AddComponent<eng::Text>();
    panel->SetFirstText("Take Ada?");
    EXPECT_EQ(panel->GetFirstText(), "Take Ada?");
    panel->firstButton = MakeButton(root, "Yes");
    int yes = 0;
    panel->SetFirstButton("Yes", [&] { yes += 1; });
    // Setting the button again replaces its action. One press gives 10; it would give 11 if both
    // actions were bound and 1 if the first had stayed.
    panel->SetFirstButton("Yes", [&] { yes += 10; });
    PressAnswer(panel->GetFirstButton());
    EXPECT_EQ(yes, 10);
    panel->SetFirstButtonActive(false);
    EXPECT_FALSE(panel->GetFirstButton()->gameObject()->activeSelf());
}

// The name prompt's popup with every part, and a text entry service to be busy or idle.
class NameInputPopupTest : public EngineTest {
protected:
    // Builds the popup without a rule for the third button and without calling Setup, because
    // Setup decides whether that button is shown and a test may want to set the rule first.
    NameInputPopupTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = root->AddComponent<game::NameInputPopup>();
        popup->note = Child(root, "Note")->AddComponent<eng::Text>();
        popup->caption = Child(root, "Caption")->AddComponent<eng::Text>();
        popup->value = Child(root, "Value")->AddComponent<eng::Text>();
        popup->firstButton = MakeButton(root, "First");
        popup->secondButton = MakeButton(root, "Second");
        popup->thirdButton = MakeButton(root, "Third");
        popup->plainButton = Child(root, "Plain")->AddComponent<eng::Button>();
        popup->extra = Child(root, "Extra")->AddComponent<eng::Text>();
        service = eng::GameObject::Create("Managers")->AddComponent<game::TextInputService>();
    }
    // A request the platform keyboard holds open: the service waits for the player.
    void MakeBusy() {
        service->Open(
            "", "", 12, [](const std::string&) {}, [] {});
    }

    game::NameInputPopup* popup = nullptr;
    game::TextInputService* service = nullptr;
};

TEST_F(NameInputPopupTest, TheFirstAnswerIsRefusedWhileTheTextServiceIsBusyAndRunsTheLatestActionOnce) {
    popup->Setup();
    EXPECT_FALSE(popup->thirdButton->gameObject()->activeSelf()) << "no rule shows the third button";
    EXPECT_TRUE(popup->extra->gameObject()->activeSelf());
    std::vector<std::string> runs;
    popup->SetFirstButton("OK", [&] { runs.push_back("old"); });
    // A second call replaces the first action, so the press adds "new" alone and the list has a
    // single entry.
    popup->SetFirstButton("OK", [&] { runs.push_back("new"); });
    EXPECT_EQ(popup->firstButton->label->text(), "OK");
    PressAnswer(popup->firstButton.get());
    EXPECT_EQ(runs, std::vector<std::string>{"new"});

    runs.clear();
    // The store and the platform service come up before the request is made. The assert on IsBusy
    // then makes sure that the empty list below is due to the busy service.
    eng::FakeStore::Current().SetAvailable(true);
    eng::GameObject::Create("Platform")->AddComponent<game::PlatformService>()->Boot();
    MakeBusy();
    ASSERT_TRUE(service->IsBusy());
    PressAnswer(popup->firstButton.get());
    EXPECT_TRUE(runs.empty());
    // The second answer is never held back.
    popup->SetSecondButton("Back", [&] { runs.push_back("back"); });
    PressAnswer(popup->secondButton.get());
    EXPECT_EQ(runs, std::vector<std::string>{"back"});
}

TEST_F(NameInputPopupTest, TheRuleShowsTheThirdButtonAndTheTextsAreNullWithoutTheirLabels) {
    // The rule has to be set before Setup, which asks it whether to show the third button.
    popup->thirdButtonRule = [] { return true; };
    popup->Setup();
    EXPECT_TRUE(popup->thirdButton->gameObject()->activeSelf());
    int third = 0;
    popup->SetThirdButtonAction([&] { ++third; });
    PressAnswer(popup->thirdButton.get());
    EXPECT_EQ(third, 1);

    popup->SetValue("Ada");
    // GetValue returns a pointer, so it is asserted before the comparison reads through it.
    ASSERT_NE(popup->GetValue(), nullptr);
    EXPECT_EQ(*popup->GetValue(), "Ada");
    // A missing label gives a null pointer here and not an empty string as in the icon panel, so
    // callers can tell "no label" from "no text".
    popup->note = nullptr;
    EXPECT_EQ(popup->GetNote(), nullptr);
}

}  // namespace
