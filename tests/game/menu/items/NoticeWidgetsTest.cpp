/*
 * Builds small notice, button, tab and label widgets by hand and checks how they change captions,
 * colours, active flags and click results. A test attaches the components, assigns their public
 * parts and then runs the set-up, which has to find those parts in place. Clicks enter through the
 * engine button and come out at an action stored on the widget, so counters and vectors captured
 * by that action show how many listeners are attached. Several tests leave parts or actions empty
 * on purpose, because the widgets must accept that. No message table exists in the label and
 * command tests, so captions there keep their text when a key would be looked up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/NoticeCaption.h"
#include "game/menu/items/NoticeContentSelector.h"
#include "game/menu/items/NoticePanel.h"
#include "game/menu/items/PanelLabel.h"
#include "game/menu/items/PlainLabel.h"
#include "game/menu/items/ValueCommandButton.h"
#include "game/menu/items/ValueTab.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::UiColorTable;
using game::items::NoticePanel;
using testing_support::Child;

// The text sits on a child object of its own, so its active flag can be read separately from that
// of the widget.
eng::Text* MakeText(eng::GameObject* parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name)->AddComponent<eng::Text>();
    label->set_text(text);
    return label;
}

// A notice panel with its caption, both buttons and three content parts.
class NoticePanelTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Notice");
        panel = root->AddComponent<NoticePanel>();
        panel->captionButton = Child(root, "CaptionButton")->AddComponent<eng::Button>();
        eng::GameObject* captionObject = Child(root, "Caption");
        panel->caption = captionObject->AddComponent<game::NoticeCaption>();
        panel->caption->caption = MakeText(captionObject, "Text", "old");
        panel->secondButton = Child(root, "SecondButton")->AddComponent<eng::Button>();
        eng::GameObject* body = Child(root, "Body");
        panel->content = body->AddComponent<game::items::NoticeContentSelector>();
        for (std::int32_t part = 0; part < 3; ++part)
            panel->content->parts[part] = Child(body, "Part" + std::to_string(part));
        // Runs after the parts are assigned, since the buttons and content it works on must exist
        // by then.
        panel->Setup();
    }
    // Reads each part's own flag, so the result does not depend on whether the panel above is
    // active. With kind 2 chosen it is {false, false, true}.
    std::vector<bool> PartsShown() const {
        std::vector<bool> shown;
        for (const auto& part : panel->content->parts)
            shown.push_back(part->activeSelf());
        return shown;
    }

    NoticePanel* panel = nullptr;
};

TEST_F(NoticePanelTest, BothButtonsRunTheOneActionUntilHidden) {
    int runs = 0;
    panel->Show([&runs] { ++runs; }, 0);
    EXPECT_TRUE(panel->open());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->captionButton->Click();
    panel->secondButton->Click();
    EXPECT_EQ(runs, 2);

    panel->Hide();
    EXPECT_FALSE(panel->open());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->gameObject()->SetActive(true);  // the buttons take clicks again; the action is gone
    panel->captionButton->Click();
    panel->secondButton->Click();
    EXPECT_EQ(runs, 2);

    // A second set-up keeps one listener on each button.
    panel->Setup();
    panel->Show([&runs] { ++runs; }, 1);
    // The count goes from 2 to 3. A listener doubled by the second set-up would have run the
    // action twice and given 4.
    panel->captionButton->Click();
    EXPECT_EQ(runs, 3);
}

TEST_F(NoticePanelTest, ShowChoosesTheContentPartOfItsKindAndEntersStateZero) {
    // The kind is the index into the three parts, so 2 picks the last one. A null action is
    // accepted.
    panel->Show(nullptr, 2);
    EXPECT_EQ(PartsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(panel->content->selected(), 2);
    EXPECT_EQ(panel->CurrentState(), NoticePanel::kShown);

    // The caller's state, applied by the next update.
    panel->RequestState(NoticePanel::kSecond);
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), NoticePanel::kSecond);

    // Kind 3 keeps the parts as they were and still enters state 0, refreshing the caption.
    panel->caption->caption->set_color(UiColorTable::GetColor(UiColorTable::kWarning));
    // Kind 3 lies past the last part index, 2, so the selection stays at 2. The warning colour set
    // just before makes the caption's refresh visible: without it, the normal colour could simply
    // be left over.
    panel->Show(nullptr, 3);
    EXPECT_EQ(PartsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(panel->content->selected(), 2);
    EXPECT_EQ(panel->CurrentState(), NoticePanel::kShown);
    EXPECT_EQ(panel->caption->caption->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_TRUE(panel->caption->caption->gameObject()->activeSelf());

    // Showing again re-enters state 0 from the caller's state.
    panel->RequestState(NoticePanel::kSecond);
    panel->Update();
    // No update follows this call. Show enters its state at once, while a state asked for through
    // RequestState waits for the next update.
    panel->Show(nullptr, 0);
    EXPECT_EQ(panel->CurrentState(), NoticePanel::kShown);
    EXPECT_EQ(PartsShown(), (std::vector<bool>{true, false, false}));
}

// Every part pointer is left unset, so set-up, showing, updating and hiding each have to cope with
// missing buttons, caption and content. The state still changes to shown, which means it does not
// depend on the parts.
TEST_F(EngineTest, APanelWithoutPartsShowsAndHidesWithoutFailing) {
    auto* panel = eng::GameObject::CreateUI("Bare")->AddComponent<NoticePanel>();
    panel->Setup();
    panel->Show(nullptr, 1);
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), NoticePanel::kShown);
    panel->Hide();
}

TEST_F(EngineTest, ValueCommandButtonReportsItsValueOncePerClickAfterRepeatedSetUps) {
    eng::GameObject* root = eng::GameObject::CreateUI("Command");
    auto* command = root->AddComponent<game::ValueCommandButton>();
    command->button = Child(root, "Button")->AddComponent<eng::Button>();
    command->caption = MakeText(root, "Caption", "stale");
    command->animator = root->AddComponent<eng::Animator>();
    // Added before the first binding, so a set-up that emptied the button's whole listener list
    // would lose it and the final count would fall short.
    int otherListener = 0;
    command->button->onClick.AddListener([&otherListener] { ++otherListener; });

    std::vector<std::int32_t> reported;
    command->button->Click();  // no click action yet: nothing reported
    command->clickAction = [&reported](std::int32_t value) { reported.push_back(value); };
    // One binding and two set-ups give three chances to register the click. The single entry {4}
    // further down proves that they leave one listener.
    command->BindClick();
    command->Setup();
    command->Setup();
    EXPECT_EQ(command->value(), 0);
    EXPECT_EQ(command->caption->text(), "");
    EXPECT_TRUE(command->caption->gameObject()->activeSelf());
    // Has to come after the set-ups, which leave the value at 0 and the caption empty.
    command->SetValue(4);
    command->button->Click();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{4}));
    // One click came before the binding and one after it, which makes 2.
    EXPECT_EQ(otherListener, 2) << "the button's other listeners stay";

    // Disabling changes the caption's colour and the stored flag, not the button, so a click on a
    // disabled value still gets through to the action.
    command->SetEnabled(false);
    EXPECT_EQ(command->caption->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    EXPECT_TRUE(command->button->interactable()) << "a disabled value stays clickable";
    command->SetEnabled(true);
    EXPECT_EQ(command->caption->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    command->SetMarked(true);
    EXPECT_TRUE(command->animator->GetBool(game::ValueCommandButton::kMarkedParameter));

    // Before the message table exists a caption key leaves the caption.
    command->caption->set_text("kept");
    command->SetCaptionKey("load.title");
    EXPECT_EQ(command->caption->text(), "kept");
}

TEST_F(EngineTest, ValueCommandButtonWithoutButtonStoresTheEnabledFlagOnly) {
    eng::GameObject* root = eng::GameObject::CreateUI("Command");
    auto* command = root->AddComponent<game::ValueCommandButton>();
    command->caption = MakeText(root, "Caption", "x");
    command->caption->set_color(UiColorTable::GetColor(UiColorTable::kWarning));
    // Without a button the caption keeps its warning colour in both directions. Either call
    // recolouring it, to dimmed or to normal, would fail the colour check below.
    command->SetEnabled(false);
    EXPECT_FALSE(command->enabled());
    command->SetEnabled(true);
    EXPECT_TRUE(command->enabled());
    EXPECT_EQ(command->caption->color(), UiColorTable::GetColor(UiColorTable::kWarning));
    command->Setup();
    command->OnClick();  // no button, no action: nothing happens
}

TEST_F(EngineTest, ValueTabKeepsOneListenerAndShowsItsInactiveLook) {
    eng::GameObject* root = eng::GameObject::CreateUI("Tab");
    auto* tab = root->AddComponent<game::ValueTab>();
    tab->caption = MakeText(root, "Caption", "stale");
    tab->button = Child(root, "Button")->AddComponent<eng::Button>();
    tab->colourGraphic = Child(root, "Face")->AddComponent<eng::Image>();
    tab->inactiveOverlay = Child(root, "Overlay");
    std::vector<std::int32_t> reported;
    tab->BindClick();
    tab->Setup();
    tab->Setup();
    // Counts the listeners directly: binding once and setting up twice must still leave one.
    EXPECT_EQ(tab->button->onClick.listenerCount(), 1u);
    EXPECT_EQ(tab->caption->text(), "");
    tab->button->Click();  // no action yet
    // Value and action are handed over together, after the set-ups. The earlier click found no
    // action and reported nothing, so the list holds just the 3.
    tab->SetValue(3, [&reported](std::int32_t value) { reported.push_back(value); });
    tab->button->Click();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{3}));

    // The button's enabled flag follows the inactive flag. A tab that is not chosen is dimmed,
    // covered by its overlay and open to clicks; the chosen one has normal colour, no overlay and
    // a disabled button.
    tab->SetInactive(true);
    EXPECT_TRUE(tab->inactiveOverlay->activeSelf());
    EXPECT_EQ(tab->colourGraphic->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    EXPECT_TRUE(tab->button->enabled());
    tab->SetInactive(false);
    EXPECT_FALSE(tab->inactiveOverlay->activeSelf());
    EXPECT_EQ(tab->colourGraphic->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_FALSE(tab->button->enabled()) << "the chosen tab cannot be chosen again";
}

TEST_F(EngineTest, LabelsClearInTheNormalColourAndShowOnRequest) {
    eng::GameObject* root = eng::GameObject::CreateUI("Labels");
    auto* plain = root->AddComponent<game::PlainLabel>();
    plain->caption = MakeText(root, "Plain", "text");
    auto* panel = root->AddComponent<game::items::PanelLabel>();
    // The panel label has no text of its own here and passes its calls on to the plain label, so
    // the checks read the plain label's caption.
    panel->parts = plain;
    plain->caption->set_color(UiColorTable::GetColor(UiColorTable::kWarning));
    // Starts from a coloured, filled and visible caption, so that each of the three effects of
    // clearing can be seen.
    panel->Clear();
    EXPECT_EQ(plain->caption->text(), "");
    EXPECT_EQ(plain->caption->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_FALSE(plain->caption->gameObject()->activeSelf());
    panel->ClearAndShow();
    EXPECT_TRUE(plain->caption->gameObject()->activeSelf());

    auto* notice = root->AddComponent<game::NoticeCaption>();
    notice->caption = MakeText(root, "Notice", "kept");
    // Hides the caption but leaves its text, which is why "kept" is still there once Refresh shows
    // it again.
    notice->ResetHidden();
    EXPECT_FALSE(notice->caption->gameObject()->activeSelf());
    notice->Refresh();
    EXPECT_TRUE(notice->caption->gameObject()->activeSelf());
    EXPECT_EQ(notice->caption->text(), "kept") << "no message table yet";
    root->AddComponent<game::items::PanelLabel>()->ClearAndShow();  // no parts: nothing happens
}

}  // namespace
