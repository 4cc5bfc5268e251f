/*
 * Opens a yes/no popup on a hand-built view and checks its texts, the order of its parts and which
 * callback a choice runs. The captions and the layout come from a message table, while title,
 * message and callbacks come with each Open call. Button clicks and direct Choose calls end in the
 * callbacks of the latest opening, which write to a shared log. The message table and the view
 * must be in place before the popup is initialized.
 */
#include "game/menu/popups/YesNoPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/YesNoPopupView.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/UiTextLayout.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// Builds the two levels an icon label needs: the named child carries the view, and a "Text" child
// below it carries the text.
game::IconLabelView* YesNoIconLabel(eng::GameObject* parent, const std::string& name) {
    auto* label = Child(parent, name)->AddComponent<game::IconLabelView>();
    label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
    return label;
}

class YesNoPopupTest : public EngineTest {
protected:
    YesNoPopupTest() {
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::YesNoPopup::kConfirmKey, "Yes");
        messages->AddIfAbsent(game::YesNoPopup::kCancelKey, "No");
        // The layout is split at its two tags into four parts: the message, " (for ", the title
        // and ")". These become siblings 0 to 3 of the popup.
        messages->AddIfAbsent(game::UiTextLayout::kPopupLayout, "[message] (for [title])");
        eng::GameObject* root = eng::GameObject::CreateUI("YesNo");
        view = root->AddComponent<game::YesNoPopupView>();
        view->title = YesNoIconLabel(root, "Title");
        view->message = YesNoIconLabel(root, "Message");
        view->firstLabel = Child(root, "First")->AddComponent<eng::Text>();
        view->secondLabel = Child(root, "Second")->AddComponent<eng::Text>();
        view->cancelButton = Child(root, "Cancel")->AddComponent<eng::Button>();
        view->cancelLabel = Child(root, "CancelLabel")->AddComponent<eng::Text>();
        view->confirmButton = Child(root, "Confirm")->AddComponent<eng::Button>();
        view->confirmLabel = Child(root, "ConfirmLabel")->AddComponent<eng::Text>();
        popup = root->AddComponent<game::YesNoPopup>();
        popup->view = view;
        popup->Initialize();  // no third label: skipped
        // The popup starts hidden, so finding it active later proves that Open showed it.
        root->SetActive(false);
    }

    std::vector<std::string> log;
    game::YesNoPopupView* view = nullptr;
    game::YesNoPopup* popup = nullptr;
};

TEST_F(YesNoPopupTest, OnlyTheLatestOpeningAnswersAndItShowsItsTextsAndCaptions) {
    popup->Open(
        "Leather Vest", "Replace the Wool Cloak?", [this] { log.push_back("first yes"); },
        [this] { log.push_back("first no"); });
    // Opened again without an answer to the first opening: the new texts and both callbacks
    // replace the old ones.
    popup->Open(
        "Bronze Sword", "Replace the Hunting Knife?", [this] { log.push_back("second yes"); },
        [this] { log.push_back("second no"); });
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(view->title->label->text(), "Bronze Sword");
    EXPECT_EQ(view->message->label->text(), "Replace the Hunting Knife?");
    // The popup's layout message puts the message first, then its plain parts and the title.
    EXPECT_EQ(view->message->transform()->GetSiblingIndex(), 0);
    // The plain parts keep their spaces, since nothing else separates them from the message and
    // the title.
    EXPECT_EQ(view->firstLabel->text(), " (for ");
    EXPECT_EQ(view->firstLabel->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(view->title->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(view->secondLabel->text(), ")");
    EXPECT_EQ(view->secondLabel->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(view->confirmLabel->text(), "Yes");
    EXPECT_EQ(view->cancelLabel->text(), "No");
    view->confirmButton->onClick.Invoke();
    // Answering yes does not drop the callbacks, so a no after it is still reported, and both come
    // from the second opening.
    view->cancelButton->onClick.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"second yes", "second no"}));
}

TEST_F(YesNoPopupTest, AnyChoiceButOneCancelsAndAMissingCancelDoesNothing) {
    popup->Open(
        "t", "m", [this] { log.push_back("yes"); }, [this] { log.push_back("no"); });
    // Only 1 confirms; 2, -1 and 0 all cancel. The 1 comes last, so the log must end with the
    // single "yes".
    for (const int choice : {2, -1, 0, 1})
        popup->Choose(choice);
    EXPECT_EQ(log, (std::vector<std::string>{"no", "no", "no", "yes"}));

    // An empty cancel callback is allowed; the click must pass over it instead of calling it.
    popup->Open(
        "t", "m", [this] { log.push_back("yes"); }, nullptr);
    log.clear();
    view->cancelButton->onClick.Invoke();
    EXPECT_TRUE(log.empty());
}

}  // namespace
