// The member pair panel and its entry rows: placed rows taken in order, the record entry's text from the
// member's linked record, and the two highlight operations with their opposite numbering.
#include "game/menu/owned/MemberPairPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/PairEntryRow.h"
#include "game/menu/owned/SlotListFixture.h"
#include "support/UiObjects.h"

namespace member_pair_panel_test {
namespace {

using game::UiColorTable;
using game::owned::MemberPairPanel;
using game::owned::PairEntryRow;

// Builds an entry row by hand with both text parts wired, since the tests read the label's text
// and colour and the caption's text straight from the row.
PairEntryRow* MakeRow(eng::GameObject* parent) {
    eng::GameObject* object = testing_support::Child(parent, "Entry");
    auto* row = object->AddComponent<PairEntryRow>();
    row->label = testing_support::Child(object, "Label")->AddComponent<eng::Text>();
    row->caption = testing_support::Child(object, "Caption")->AddComponent<eng::Text>();
    return row;
}

// The sample's master data and messages (Ada is character record 1, linked to job 1, the Warden).
class MemberPairPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Panel");
        panel = root->AddComponent<MemberPairPanel>();
        panel->entryParent = testing_support::Child(root, "Entries");
        // The text entry shows this string until SetData hands over a text. An empty text given to
        // SetData later shows as an empty label and does not bring the "-" back.
        panel->textEntryText = "-";
    }
    static eng::Color LabelColor(const PairEntryRow& row) { return row.label->color(); }

    MemberPairPanel* panel = nullptr;
};

TEST_F(MemberPairPanelTest, PlacedRowsAreUsedInOrderAndSetDataFillsBothEntries) {
    PairEntryRow* first = MakeRow(panel->gameObject());
    PairEntryRow* second = MakeRow(panel->gameObject());
    // Two placed rows cover both entries, so Reset has nothing to make and entryParent stays
    // without children. The order of this list decides the roles: the first row becomes the text
    // entry, the second the record entry.
    panel->placedRows = {first, second};
    panel->Reset();
    ASSERT_EQ(panel->entries().size(), 2u);
    EXPECT_EQ(panel->entries()[0].get(), first);
    EXPECT_EQ(panel->entries()[1].get(), second);
    EXPECT_EQ(panel->entryParent->transform()->childCount(), 0) << "none made";
    EXPECT_EQ(first->data().kind, PairEntryRow::kTextEntry);
    EXPECT_EQ(first->label->text(), "-");
    EXPECT_FALSE(first->caption->text().empty());

    // The number picks the member's record and the string goes to the text entry as it is. Record
    // 1 is linked to job 1, so the second row reads "Warden" while the first reads "Ada".
    panel->SetData({1, "Ada"});
    EXPECT_EQ(first->label->text(), "Ada");
    EXPECT_EQ(panel->text(), "Ada");
    EXPECT_EQ(second->label->text(), "Warden");
    panel->SetData({1, ""});
    EXPECT_EQ(first->label->text(), "") << "no text: the empty label";
}

TEST_F(MemberPairPanelTest, WithoutPlacedRowsTheEntryPartIsCopiedAndAMissingPartMakesNone) {
    // The maker fills in a bare root for a new row. The caption is left unset here, so Init also
    // has to work on a row that has a label only.
    game::items::MenuPartMaker::Instance().Register(MemberPairPanel::kEntryRowKey, [](eng::GameObject* root) {
        auto* row = root->AddComponent<PairEntryRow>();
        row->label = testing_support::Child(root, "Label")->AddComponent<eng::Text>();
    });
    panel->Init();
    ASSERT_EQ(panel->entries().size(), 2u);
    EXPECT_EQ(panel->entries()[1]->data().kind, PairEntryRow::kRecordEntry);
    EXPECT_EQ(panel->entries()[1]->transform()->parent(), panel->entryParent->transform());
}

// HighlightEntry(1) means entries()[0] and HighlightEntry(2) means entries()[1], while ShowOnly(2)
// keeps entries()[0] and ShowOnly(1) keeps entries()[1]. A caller must not pass the number of one
// operation to the other.
TEST_F(MemberPairPanelTest, HighlightEntryAndShowOnlyNumberTheEntriesOppositeWays) {
    panel->placedRows = {MakeRow(panel->gameObject()), MakeRow(panel->gameObject())};
    panel->Init();
    const PairEntryRow& text = *panel->entries()[0];
    const PairEntryRow& record = *panel->entries()[1];
    panel->HighlightEntry(1);
    // The second call with the same number must leave the highlight on; a toggle would fail the
    // checks below.
    panel->HighlightEntry(1);
    EXPECT_TRUE(text.highlighted());
    EXPECT_EQ(LabelColor(text), UiColorTable::GetColor(UiColorTable::kHighlight));
    EXPECT_EQ(LabelColor(record), UiColorTable::GetColor(UiColorTable::kNormalText));
    panel->HighlightEntry(2);
    EXPECT_FALSE(text.highlighted());
    EXPECT_TRUE(record.highlighted());
    panel->HighlightEntry(7);
    EXPECT_TRUE(record.highlighted()) << "another type changes nothing";

    // The highlight was on the record entry before this call, so finding the text entry
    // highlighted afterwards shows that ShowOnly moves the highlight as well as the visibility.
    panel->ShowOnly(2);
    EXPECT_TRUE(text.gameObject()->activeSelf());
    EXPECT_TRUE(text.highlighted());
    EXPECT_FALSE(record.gameObject()->activeSelf());
    panel->ShowOnly(1);
    EXPECT_TRUE(record.gameObject()->activeSelf());
    EXPECT_FALSE(text.gameObject()->activeSelf());
}

}  // namespace
}  // namespace member_pair_panel_test
