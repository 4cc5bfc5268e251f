/*
 * Checks that a cell reaches its label through two links, the holder view and that view's icon
 * label. The fixture wires the chain by hand, and the tests either use it whole or cut one link to
 * see which calls then do nothing and which throw.
 */
#include "game/menu/title/IconLabelCell.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/title/IconLabelCellView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::title::IconLabelCell;
using testing_support::Child;

class IconLabelCellTest : public EngineTest {
protected:
    IconLabelCellTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Cell");
        cell = root->AddComponent<IconLabelCell>();
        view = root->AddComponent<game::title::IconLabelCellView>();
        label = Child(root, "Label")->AddComponent<game::IconLabelView>();
        label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
        label->icon = Child(label->gameObject(), "Icon")->AddComponent<eng::Image>();
        view->iconLabel = label;
        cell->holder = view;
        row = eng::GameObject::CreateUI("Row")->transform();
    }

    IconLabelCell* cell = nullptr;
    game::title::IconLabelCellView* view = nullptr;
    game::IconLabelView* label = nullptr;
    eng::Component* row = nullptr;
};

TEST_F(IconLabelCellTest, BindClearsTheCellAndTextLosesItsIconTag) {
    // Text and highlight both start away from their cleared state, so the checks after Bind pass
    // only if Bind resets them.
    label->label->set_text("old");
    label->SetHighlighted(true);
    cell->Bind(row);
    EXPECT_EQ(cell->owner.get(), row);
    EXPECT_EQ(label->label->text(), "");
    EXPECT_FALSE(label->highlighted());

    // The leading tag goes together with both of its colons, leaving just the words after it.
    cell->SetText(":tonic:Herb Tonic");
    EXPECT_EQ(label->label->text(), "Herb Tonic");
}

TEST_F(IconLabelCellTest, WithoutAViewOnlyTheOwnerIsKeptAndAViewWithoutALabelRefusesTextAndColour) {
    cell->holder = nullptr;
    cell->Bind(row);
    // With no holder there is no path to the label, so the call returns without throwing and the
    // label keeps its empty text.
    cell->SetText("ignored");
    EXPECT_EQ(cell->owner.get(), row);
    EXPECT_EQ(label->label->text(), "");

    cell->holder = view;
    view->iconLabel = nullptr;
    cell->Bind(row);
    // A null icon is accepted although the label link is missing; text and colour throw at the
    // same gap.
    cell->SetIcon(nullptr);
    EXPECT_THROW(cell->SetText("x"), eng::NullReferenceException);
    EXPECT_THROW(cell->SetColor(0xffffffffu), eng::NullReferenceException);
}

}  // namespace
