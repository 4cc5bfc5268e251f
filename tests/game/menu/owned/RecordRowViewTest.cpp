/*
 * Checks a list row that takes an item record and paints it through a separate visual row: name,
 * count, colours and the anchors for cursor and marker. The fixture puts both components on one
 * object and links them through rowView; a test can cut that link to see what the row keeps by
 * itself. Colours depend on the order of the calls, so the tests follow the sequence reset,
 * record, then selection and enabling. A header row that wraps the same row is checked at the end.
 */
#include "game/menu/owned/RecordRowView.h"
#include "game/ui/managers/ItemRowView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;
using game::owned::RecordRowView;

eng::GameObject* RecordRowViewChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// The name is the same for each record, so a test can tell whether the row shows the record's name
// or some other text.
game::ItemRowRecord Record(std::int32_t kind, std::int32_t owned, std::int32_t pending) {
    game::ItemRowRecord record;
    record.kind = kind;
    record.name = "Herb Tonic";
    record.ownedCount = owned;
    record.pendingCount = pending;
    return record;
}

class RecordRowViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<game::rows::ItemRowView>();
        auto* name = RecordRowViewChild(root, "Name")->AddComponent<game::IconLabelView>();
        // The label and icon hang below the name object, and the tests read the painted name and
        // its colour through this label.
        name->label = RecordRowViewChild(name->gameObject(), "Label")->AddComponent<eng::Text>();
        name->icon = RecordRowViewChild(name->gameObject(), "Icon")->AddComponent<eng::Image>();
        view->nameView = name;
        view->countLabel = RecordRowViewChild(root, "Count")->AddComponent<eng::Text>();
        view->captionLabel = RecordRowViewChild(root, "Companion")->AddComponent<eng::Text>();
        view->cursorAnchor = RecordRowViewChild(root, "Cursor");
        view->markerAnchor = RecordRowViewChild(root, "Marker");
        row = root->AddComponent<RecordRowView>();
        // This link is the row's only way to the labels and anchors; the test without a visual row
        // sets it to null.
        row->rowView = view;
    }
    eng::Text& Name() { return *view->nameView->label; }
    static eng::Color Entry(std::int32_t entry) { return UiColorTable::GetColor(entry); }

    game::rows::ItemRowView* view = nullptr;
    RecordRowView* row = nullptr;
};

TEST_F(RecordRowViewTest, ARowShowsItsCountLessReservedAndANoteKindShowsNoCount) {
    row->ResetView();
    // The flag chooses which count is shown: with true the pending 2 are taken off the owned 5,
    // leaving 3; with false below, the full 5 appears.
    row->SetRecord(Record(1, 5, 2), true);
    EXPECT_EQ(Name().text(), "Herb Tonic");
    EXPECT_EQ(view->countLabel->text(), "3");
    EXPECT_TRUE(view->countLabel->gameObject()->activeSelf());
    row->SetRecord(Record(1, 5, 2), false);
    EXPECT_EQ(view->countLabel->text(), "5");

    row->ResetView();
    // The kind decides here, not the count: 9 are owned, yet the count label is hidden.
    row->SetRecord(Record(RecordRowView::kNoteKind, 9, 0), true);
    EXPECT_NE(Name().text(), "Herb Tonic") << "a note shows its caption, not the name";
    EXPECT_FALSE(view->countLabel->gameObject()->activeSelf());
    EXPECT_FALSE(view->captionLabel->gameObject()->activeSelf());
    EXPECT_EQ(row->GetCursorAnchor(), view->cursorAnchor.get());
    EXPECT_EQ(row->GetMarkerAnchor(), view->markerAnchor.get());
}

TEST_F(RecordRowViewTest, TheListFillersOrderLeavesAnUnusableRowGreyAndAnUnforcedRepeatChangesNothing) {
    // An unusable row: forced unselected, then disabled.
    row->ResetView();
    row->SetRecord(Record(1, 1, 0), true);
    // Forced, because the row may already be unselected and an unforced call with an unchanged
    // state paints nothing.
    row->SetSelected(false, true);
    // Disabling comes last so that its grey is the colour that stays on the name and the count.
    row->SetEnabled(false);
    EXPECT_EQ(Name().color(), Entry(UiColorTable::kDimmed));
    EXPECT_EQ(view->countLabel->color(), Entry(UiColorTable::kDimmed));
    row->SetSelected(false, false);
    EXPECT_EQ(Name().color(), Entry(UiColorTable::kDimmed)) << "unchanged and unforced: nothing";

    // A usable highlighted row.
    row->ResetView();
    row->SetRecord(Record(1, 1, 0), true);
    // Here the order is turned round: enabling first and selecting last leaves the highlight
    // colour on top.
    row->SetEnabled(true);
    row->SetSelected(true, true);
    EXPECT_EQ(Name().color(), Entry(UiColorTable::kHighlight));
    EXPECT_EQ(view->captionLabel->color(), Entry(UiColorTable::kHighlight));
    EXPECT_TRUE(row->isEnabled());
}

TEST_F(RecordRowViewTest, WithoutAVisualRowTheRecordAndFlagAreStillKept) {
    // From here on the row has nothing to paint on. The setters must still store the record and
    // the enabled flag, and the anchor getters return null.
    row->rowView = nullptr;
    row->ResetView();
    row->SetRecord(Record(1, 4, 0), true);
    row->SetSelected(true, true);
    row->SetEnabled(true);
    row->SetCountVisible(false);
    ASSERT_TRUE(row->record().has_value());
    EXPECT_EQ(row->record()->ownedCount, 4);
    EXPECT_TRUE(row->isEnabled());
    EXPECT_EQ(row->GetCursorAnchor(), nullptr);
    EXPECT_EQ(row->GetMarkerAnchor(), nullptr);
    EXPECT_EQ(view->countLabel->text(), "") << "the detached view is left alone";

    // The value goes into the row's click data, which does not depend on the visual row.
    row->SetValue(12);
    EXPECT_EQ(row->click.value, 12);
}

TEST_F(RecordRowViewTest, TheHeaderRowShowsTheItemMarkedSelected) {
    auto* header = eng::GameObject::CreateUI("Header")->AddComponent<game::owned::ItemHeaderRow>();
    header->rowView = row;
    // One call on the header fills the row and selects it: the test never calls SetSelected, yet
    // the view reports selected and the name is highlighted.
    header->SetRecord(Record(1, 2, 0));
    EXPECT_EQ(Name().text(), "Herb Tonic");
    EXPECT_TRUE(view->selected());
    EXPECT_EQ(Name().color(), Entry(UiColorTable::kHighlight));
}

}  // namespace
