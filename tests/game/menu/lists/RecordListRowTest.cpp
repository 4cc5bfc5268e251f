/*
 * Checks a list row that shows an entry's name, value and other labels through a separate view.
 * The fixture builds the row with its parts; the tests then call either the row, which takes
 * entries and the highlight, or the view, which writes the labels. The two resets differ, and null
 * input and repeated names must leave what is on screen alone.
 */
#include "game/menu/lists/RecordListRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/RecordListRowView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconStrip.h"

namespace {

using game::UiColorTable;
using game::lists::RecordListRow;
using testing_support::Child;

// A row with all its parts over the sample's master data, and an ability to make entries of.
class RecordListRowTest : public battle_menu_test::BattleMenuFixture {
protected:
    RecordListRowTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("ListRow");
        row = object->AddComponent<RecordListRow>();
        auto* view = object->AddComponent<game::lists::RecordListRowView>();
        eng::GameObject* name = Child(object, "Name");
        view->namePart = name->AddComponent<game::IconLabelView>();
        view->namePart->label = Child(name, "Text")->AddComponent<eng::Text>();
        view->namePart->icon = Child(name, "Icon")->AddComponent<eng::Image>();
        view->captionLabel = Child(object, "Caption")->AddComponent<eng::Text>();
        view->valueLabel = Child(object, "Value")->AddComponent<eng::Text>();
        view->extraLabel = Child(object, "Extra")->AddComponent<eng::Text>();
        row->view = view;
        row->icons = Child(object, "Icons")->AddComponent<game::IconStrip>();
        abilities.Add({{0, 1}, {4, 4}});
    }
    bool Active(const eng::Ref<eng::Text>& label) const { return label->gameObject()->activeSelf(); }
    RecordListRow* row = nullptr;
};

// The view's reset hides the name part and the labels, while the row's reset brings the name part
// and the extra label back. One cannot stand in for the other.
TEST_F(RecordListRowTest, AResetHidesThePartsAndPutsTheCaptionBackInItsColour) {
    row->view->Reset();
    EXPECT_FALSE(row->view->namePart->gameObject()->activeSelf());
    EXPECT_FALSE(Active(row->view->captionLabel));
    EXPECT_FALSE(Active(row->view->extraLabel));
    EXPECT_EQ(row->view->captionLabel->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    row->Reset();
    EXPECT_TRUE(row->view->namePart->gameObject()->activeSelf());
    EXPECT_TRUE(Active(row->view->extraLabel));
}

TEST_F(RecordListRowTest, AnEntryShowsItsValueAndANullEntryOrItemChangesNothingElse) {
    row->Reset();
    // The value shown is "0", so it is not the count 3. It depends on the first record of the
    // pair: without that one, as below, the text is empty.
    const auto entry = std::make_shared<game::IdPairRecord>(abilities.Find(1), abilities.Find(1), 3);
    row->SetEntry(entry);
    EXPECT_TRUE(Active(row->view->valueLabel));
    EXPECT_EQ(row->view->valueLabel->text(), "0");
    row->view->namePart->label->set_text("Slash");
    row->SetEntry(std::make_shared<game::IdPairRecord>(nullptr, abilities.Find(1), 3));
    EXPECT_EQ(row->view->valueLabel->text(), "") << "no value record, no value";
    // Read after the second entry, which may itself have rewritten the name, so the comparison
    // covers only the two null calls that follow.
    const std::string shown = row->view->namePart->label->text();
    row->SetEntry(nullptr);
    row->SetItem(nullptr);
    // The null does replace the stored entry; only the labels stay as they were.
    EXPECT_EQ(row->entry(), nullptr);
    EXPECT_EQ(row->view->namePart->label->text(), shown);
    EXPECT_TRUE(Active(row->view->valueLabel));
}

TEST_F(RecordListRowTest, AnUnchangedNameIsNotWrittenAgainAndTheHighlightColoursNameAndValue) {
    row->view->SetName("Slash");
    // Changing the label behind the view's back makes a rewrite visible. The view goes by the name
    // it was last given, not by the label's text, so the same name is skipped and a new one gets
    // through.
    row->view->namePart->label->set_text("changed elsewhere");
    row->view->SetName("Slash");
    EXPECT_EQ(row->view->namePart->label->text(), "changed elsewhere");
    row->view->SetName("Guard");
    EXPECT_EQ(row->view->namePart->label->text(), "Guard");
    row->SetHighlighted(true);
    EXPECT_EQ(row->view->valueLabel->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    row->SetHighlighted(false);
    EXPECT_EQ(row->view->valueLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace
