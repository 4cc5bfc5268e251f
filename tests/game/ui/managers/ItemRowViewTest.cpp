/*
 * Checks what an item row shows for goods, for money, when selected and when empty, together with
 * its presenter and the description box. The views are put together by hand from labels and
 * images, and the tests call them directly and read back texts, colours and active flags. Expected
 * messages come from the table filled in the fixture and expected colours from UiColorTable, so no
 * test depends on a real wording or colour value. The calls within a test build on each other:
 * texts, selection and locks carry over from one to the next.
 */
#include "game/ui/managers/ItemRowView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/DescriptionBoxView.h"
#include "game/ui/managers/ItemRowPresenter.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;
using game::rows::ItemRowView;

eng::GameObject* ItemRowChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

eng::Text* ItemRowLabel(eng::GameObject* parent, const char* name) {
    return ItemRowChild(parent, name)->AddComponent<eng::Text>();
}

class ItemRowViewTest : public EngineTest {
protected:
    ItemRowViewTest() {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // Each message used here gets a text naming its own place, so "text 13" on a label tells
        // which message was asked for.
        for (int place : {11, 13, 46, 426})
            messages->AddIfAbsent(game::MessageKeys::At(place), "text " + std::to_string(place));
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<ItemRowView>();
        view->rowRoot = ItemRowChild(root, "Root");
        auto* name = ItemRowChild(root, "Name")->AddComponent<game::IconLabelView>();
        // The label and icon are made under the name view's own object, apart from the row's other
        // labels.
        name->label = ItemRowLabel(name->gameObject(), "Label");
        name->icon = ItemRowChild(name->gameObject(), "Icon")->AddComponent<eng::Image>();
        view->nameView = name;
        view->countLabel = ItemRowLabel(root, "Count");
        view->captionLabel = ItemRowLabel(root, "Caption");
        view->kindValueLabel = ItemRowLabel(root, "KindValue");
        view->countFrame = ItemRowChild(root, "CountFrame");
        view->kindMarker = ItemRowChild(root, "KindMarker");
    }
    // The reserved number goes into pendingCount, which the row subtracts only when asked to.
    static game::ItemRowRecord Record(int kind, int number, int reserved) {
        game::ItemRowRecord record;
        record.kind = kind;
        record.name = "Herb Tonic";
        record.ownedCount = number;
        record.pendingCount = reserved;
        return record;
    }
    eng::Text& Name() const { return *view->nameView->label; }
    static eng::Color Entry(int entry) { return UiColorTable::GetColor(entry); }

    game::MessageTable* messages = nullptr;
    ItemRowView* view = nullptr;
};

TEST_F(ItemRowViewTest, AnItemShowsItsCountLessReservedAndMoneyTakesTheOtherLayout) {
    view->Clear();
    EXPECT_TRUE(view->rowRoot->activeSelf());
    EXPECT_EQ(view->captionLabel->text(), "text 13");
    // With true the pending count is taken off: 3 less 5 shows as -2, not clamped to 0. With false
    // the same record shows its full 3.
    view->SetItem(Record(1, 3, 5), true);
    EXPECT_EQ(view->countLabel->text(), "-2");
    EXPECT_EQ(Name().text(), "Herb Tonic");
    EXPECT_TRUE(view->countFrame->activeSelf());
    EXPECT_FALSE(view->kindMarker->activeSelf());
    view->SetItem(Record(1, 3, 5), false);
    EXPECT_EQ(view->countLabel->text(), "3");

    game::ItemRowRecord money = Record(ItemRowView::kMoneyKind, 250, 0);
    money.name = "Gold";
    // Money writes its amount to the other label only. The name and count labels keep what the
    // item before left in them, which is why "Herb Tonic" and 3 are still expected.
    view->SetItem(money, false);
    EXPECT_EQ(view->kindValueLabel->text(), "250");
    EXPECT_FALSE(view->countFrame->activeSelf());
    EXPECT_TRUE(view->kindMarker->activeSelf());
    EXPECT_EQ(Name().text(), "Herb Tonic") << "the name label keeps its text";
    EXPECT_EQ(view->countLabel->text(), "3");
    // Decides which labels are visible: the kind value is shown and the count hidden. Clearing the
    // flag below hides the kind value again and shows the caption.
    view->ApplyKind(money);
    EXPECT_TRUE(view->kindValueLabel->gameObject()->activeSelf());
    EXPECT_FALSE(view->countLabel->gameObject()->activeSelf());
    view->SetKindFlag(false);
    EXPECT_FALSE(view->kindValueLabel->gameObject()->activeSelf());
    EXPECT_TRUE(view->captionLabel->gameObject()->activeSelf());
}

TEST_F(ItemRowViewTest, SelectionRecoloursOnlyOnAChangeOrWhenForced) {
    view->Clear();
    view->SetItem(Record(1, 1, 0), false);
    // The second argument forces a repaint. It is not needed here, because the row goes from
    // unselected to selected.
    view->SetSelected(true, false);
    EXPECT_TRUE(view->nameView->highlighted());
    EXPECT_EQ(Name().color(), Entry(UiColorTable::kHighlight));
    EXPECT_EQ(view->countLabel->color(), Entry(UiColorTable::kHighlight));
    // Repainted behind the row's back: an unforced repeat leaves it, a forced one applies the look again.
    view->captionLabel->set_color(Entry(UiColorTable::kWarning));
    view->SetSelected(true, false);
    EXPECT_EQ(view->captionLabel->color(), Entry(UiColorTable::kWarning));
    view->SetSelected(true, true);
    EXPECT_EQ(view->captionLabel->color(), Entry(UiColorTable::kHighlight));
    view->SetItem(Record(1, 1, 0), false);
    EXPECT_FALSE(view->selected()) << "a new item starts unselected";

    // Puts the message for an empty row into the name label and hides both icon and count, so
    // nothing of the last item stays visible.
    view->ShowEmpty();
    EXPECT_EQ(Name().text(), "text 46");
    EXPECT_FALSE(view->nameView->icon->gameObject()->activeSelf());
    EXPECT_FALSE(view->countLabel->gameObject()->activeSelf());

    game::rows::ItemRowPresenter presenter;
    presenter.Set(Record(1, 1, 0), false);  // no view: nothing
    presenter.view = view;
    // Setting an item leaves a row unselected, so the presenter has to select it after filling it
    // for the last check to hold.
    presenter.Set(Record(1, 7, 0), false);
    EXPECT_EQ(view->countLabel->text(), "7");
    EXPECT_TRUE(view->selected());
}

TEST_F(ItemRowViewTest, ALockedDescriptionKeepsItsTextUntilForcedAndAnEmptyOneShowsThePlaceholder) {
    eng::GameObject* root = eng::GameObject::CreateUI("Description");
    auto* box = root->AddComponent<game::DescriptionBoxView>();
    box->textLabel = ItemRowLabel(root, "Text");
    box->placeholder = ItemRowChild(root, "Placeholder");
    box->headingLabel = ItemRowLabel(root, "Heading");
    // Clearing sets the heading from the message table and shows the placeholder, as there is no
    // text yet.
    box->Clear();
    EXPECT_EQ(box->headingLabel->text(), "text 426");
    EXPECT_TRUE(box->placeholder->activeSelf());

    // Sets the text and locks it in one call; the placeholder goes because the text is not empty.
    box->SetTextLocked("Restores 30 HP.", false);
    EXPECT_FALSE(box->placeholder->activeSelf());
    box->SetText("Cures poison.", false, false);
    EXPECT_EQ(box->textLabel->text(), "Restores 30 HP.") << "locked: an unforced text is ignored";
    // The forced call replaces the text and also releases the lock, so the unforced empty text
    // that follows is accepted and brings the placeholder back.
    box->SetText("Cures poison.", false, true);
    EXPECT_EQ(box->textLabel->text(), "Cures poison.");
    EXPECT_FALSE(box->locked());
    box->SetText("", false, false);
    EXPECT_TRUE(box->placeholder->activeSelf());

    box->SetTextLocked("Kept", false);
    // Gets past the lock without releasing it, unlike ShowText below, which replaces the text and
    // unlocks the box.
    box->ClearText();
    EXPECT_EQ(box->textLabel->text(), "");
    EXPECT_TRUE(box->locked()) << "clearing the text keeps the lock";
    box->ShowText("Shown");
    EXPECT_FALSE(box->locked());
    EXPECT_EQ(box->textLabel->text(), "Shown");
}

}  // namespace
