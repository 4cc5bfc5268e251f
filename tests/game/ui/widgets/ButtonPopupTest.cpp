/*
 * Checks how a popup's setters change its texts, visibility and button listeners. The fixture
 * builds a complete popup whose first button already carries a prefab listener, and the tests call
 * setters, then read the parts back or click the buttons. Several setters treat visibility
 * differently from text, so the order of calls decides what is shown.
 */
#include "game/ui/widgets/ButtonPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"

namespace {

using game::ButtonPopup;

class ButtonPopupTest : public EngineTest {
protected:
    ButtonPopupTest() {
        root = eng::GameObject::CreateUI("Popup");
        popup_test::BuildButtonPopup(root, &prefabClicks);
        popup = root->GetComponent<ButtonPopup>();
    }
    bool MessageShown() const { return popup->message->gameObject()->activeSelf(); }

    // Counts clicks through the listener wired to the first button when the popup is built. That
    // listener is apart from those that listenerCount() reports.
    int prefabClicks = 0;
    eng::GameObject* root = nullptr;
    ButtonPopup* popup = nullptr;
};

// Hiding is one-way for SetMessage: an empty text switches the line off, a later text is stored
// but stays unseen, and only ShowMessage switches it on again.
TEST_F(ButtonPopupTest, AnEmptyMessageHidesTheLineUntilShowMessageShowsIt) {
    popup->SetMessage("");
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(popup->message->label->text(), "");
    EXPECT_FALSE(popup->message->icon->gameObject()->activeSelf()) << "no icon named: the icon is hidden";

    popup->SetMessage("Saved.");
    EXPECT_FALSE(MessageShown()) << "SetMessage never shows the line";
    EXPECT_EQ(popup->message->label->text(), "Saved.");

    popup->ShowMessage("Saved again.");
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(popup->message->label->text(), "Saved again.");
}

TEST_F(ButtonPopupTest, TheCaptionHidesAnEmptySubCaptionAndNeverShowsIt) {
    popup->SetSubCaption("Slot 3");
    popup->SetCaption("Overwrite?");
    EXPECT_TRUE(popup->subCaption->gameObject()->activeSelf()) << "a sub-caption with text stays";
    EXPECT_EQ(*popup->GetCaption(), "Overwrite?");

    popup->SetSubCaption("");
    EXPECT_TRUE(popup->subCaption->gameObject()->activeSelf()) << "SetSubCaption shows, with no empty test";
    // The empty test for the sub-caption sits in SetCaption, so a caller that wants an empty one
    // hidden must set the caption last.
    popup->SetCaption("Save?");
    EXPECT_FALSE(popup->subCaption->gameObject()->activeSelf());
    EXPECT_EQ(*popup->GetSubCaption(), "");
}

// Binding replaces the earlier action instead of adding to it; otherwise one click would run both.
TEST_F(ButtonPopupTest, BindingAButtonTwiceLeavesOneListenerRunningTheSecondAction) {
    std::vector<std::string> ran;
    popup->SetFirstButton("Yes", [&] { ran.push_back("first action"); });
    popup->SetFirstButton("OK", [&] { ran.push_back("second action"); });
    EXPECT_EQ(popup->GetFirstButton()->button->onClick.listenerCount(), 1u);
    EXPECT_EQ(popup->GetFirstButton()->label->text(), "OK");
    EXPECT_TRUE(popup->GetFirstButton()->button->Click());
    EXPECT_EQ(ran, (std::vector<std::string>{"second action"}));
    EXPECT_EQ(prefabClicks, 1) << "the listener the prefab wired stays";

    // The click is still accepted and answers true, but no entry is added to the one already in
    // the list.
    popup->SetSecondButton("No", nullptr);
    EXPECT_TRUE(popup->GetSecondButton()->button->Click()) << "a button bound without an action does nothing";
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ButtonPopupTest, AfterClearListenersAClickRunsNoAction) {
    int runs = 0;
    popup->SetFirstButton("Yes", [&] { ++runs; });
    popup->SetSecondButton("No", [&] { ++runs; });
    // Added past the setters, to show that ClearListeners drops every runtime listener and not
    // just the bound action.
    popup->GetSecondButton()->button->onClick.AddListener([&] { ++runs; });
    popup->ClearListeners();
    popup->GetFirstButton()->button->Click();
    popup->GetSecondButton()->button->Click();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(prefabClicks, 1);
}

// Every part of this popup is null. The setters pass over what is missing, while the getters
// answer null, so their result needs a check before it is dereferenced.
TEST_F(ButtonPopupTest, MissingPartsAreSkippedBySetters) {
    eng::GameObject* bare = eng::GameObject::CreateUI("Bare");
    auto* empty = bare->AddComponent<ButtonPopup>();
    empty->SetCaption("Save?");
    empty->SetSubCaption("x");
    empty->SetMessage("");
    empty->ShowMessage("m");
    empty->SetMessageColor(0u);
    empty->SetFirstButton("Yes", [] {});
    empty->SetExtraActive(false);
    empty->ClearListeners();
    EXPECT_EQ(empty->GetCaption(), nullptr);
    EXPECT_EQ(empty->GetSubCaption(), nullptr);
}

TEST_F(ButtonPopupTest, TheExtraElementAndTheButtonsShowAndHide) {
    popup->SetExtraActive(false);
    popup->SetSecondButtonActive(false);
    EXPECT_FALSE(popup->extra->gameObject()->activeSelf());
    EXPECT_FALSE(popup->GetSecondButton()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->GetSecondButton()->button->Click()) << "a hidden button takes no click";
    popup->SetExtraActive(true);
    EXPECT_TRUE(popup->extra->gameObject()->activeSelf());
}

}  // namespace
