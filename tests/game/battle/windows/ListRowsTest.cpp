/*
 * Checks a list row that can work either as an item row or as a slot row, depending on which setup
 * call it got. Each test calls a setup first, which fixes the mode and the click callback, and
 * then fills the row with a record. The record's kind chooses the anchor and the markers, and a
 * click on the active view's button passes the record on, in slot mode together with the row's
 * sort index.
 */
#include "game/battle/windows/ListRows.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

using game::ItemRowRecord;
using game::ListRowSlot;
using game::UiColorTable;

class ListRowsTest : public EngineTest {
protected:
    ListRowsTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        // Build puts the slot component on the root itself, which is why it is fetched from there
        // on the next line.
        ListRowSlot::Build(root);
        row = root->GetComponent<ListRowSlot>();
    }
    static ItemRowRecord Record(std::int32_t kind, std::int32_t owned, std::int32_t held) {
        ItemRowRecord record;
        record.masterId = 7;
        record.kind = kind;
        record.name = "Tonic";
        record.ownedCount = owned;
        record.heldCount = held;
        return record;
    }

    ListRowSlot* row = nullptr;
};

TEST_F(ListRowsTest, AGreyedItemRowStillCountsWhatIsFree) {
    row->SetupItemRow(nullptr, ListRowSlot::kItemMode);
    row->SetRow(Record(1, 3, 1), false);
    const game::ItemRowView& view = *row->itemRow->view;
    // The label shows owned minus held, here 3 - 1 = 2, even though the row is greyed.
    EXPECT_EQ(view.countLabel->text(), "2");
    EXPECT_EQ(view.nameLabel->label->text(), "Tonic");
    EXPECT_EQ(view.countLabel->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    EXPECT_TRUE(row->itemRow->gameObject()->activeSelf());
    EXPECT_EQ(row->GetAnchor(), view.otherKindPart.get());

    row->SetRow(Record(2, 1, 0), true);
    // The anchor follows the record's kind: kind 2 uses its own part, while kind 1 above used the
    // other one. Refilling the same row has to switch it.
    EXPECT_EQ(row->GetAnchor(), view.kind2Part.get());
    EXPECT_TRUE(view.kind2Marker->activeSelf());
    EXPECT_FALSE(view.otherKindMarker->activeSelf());
}

TEST_F(ListRowsTest, ASlotModeRowIgnoresTheItemRowsLooks) {
    row->SetupSlotRow(nullptr, ListRowSlot::kSlotMode);
    // The item row exists in slot mode too, so these calls could reach it; the checks below show
    // that it keeps its untouched state.
    row->SetSelected(true);
    row->SetHighlighted(true);
    row->SetColor(UiColorTable::Get(UiColorTable::kDimmed));
    row->SetButtonEnabled(false);
    EXPECT_FALSE(row->itemRow->selected);
    EXPECT_FALSE(row->itemRow->highlighted);
    EXPECT_TRUE(row->itemRow->view->button->enabled());
    EXPECT_EQ(row->GetAnchor(), row->slotRow->view->root.get());
}

TEST_F(ListRowsTest, TheSlotRowsMarkerIsHiddenForKindTwoOnly) {
    row->SetupSlotRow(nullptr, ListRowSlot::kSlotMode);
    row->SetRow(Record(2, 1, 0), true);
    EXPECT_FALSE(row->slotRow->view->marker->enabled());
    row->SetRow(Record(1, 1, 0), true);
    EXPECT_TRUE(row->slotRow->view->marker->enabled());
}

TEST_F(ListRowsTest, AClickReachesTheCallbackAndWithoutOneDoesNothing) {
    row->SetupItemRow(nullptr, ListRowSlot::kItemMode);
    row->SetRow(Record(1, 1, 0), true);
    row->itemRow->view->button->Click();  // no callback: nothing

    std::vector<std::int32_t> clicked;
    // The setup is run again to put the callback in, and the row is refilled before the click. The
    // lambda holds the vector by reference, so the vector has to live until the last click.
    row->SetupItemRow([&](const ItemRowRecord& record) { clicked.push_back(record.masterId); },
                      ListRowSlot::kItemMode);
    row->SetRow(Record(1, 1, 0), true);
    row->itemRow->view->button->Click();
    EXPECT_EQ(clicked, std::vector<std::int32_t>{7});

    std::vector<std::int32_t> slots;
    row->SetupSlotRow([&](const ItemRowRecord&, std::int32_t index) { slots.push_back(index); },
                      ListRowSlot::kSlotMode);
    // The slot callback receives this index, not the record's id of 7.
    row->SetSortIndex(4);
    row->SetRow(Record(1, 1, 0), true);
    row->slotRow->view->button->Click();
    EXPECT_EQ(slots, std::vector<std::int32_t>{4});
}

}  // namespace
