/*
 * Checks the command cell adapter and the window frame that holds several such cells. The adapter
 * owns no texts: it passes entries, selection and resets on to a holder, which has a status label
 * and one cell, and its getters hand out that cell's parts. Either link may be missing, and the
 * calls must then do what is still possible or nothing. The frame is tested on its own cells,
 * built by the same helper, for clearing with its labels hidden and with them shown.
 */
#include "game/menu/party/CommandCellAdapter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/controllers/EquipEntry.h"
#include "game/menu/party/CommandCellHolder.h"
#include "game/menu/party/CommandListWindowFrame.h"
#include "game/menu/party/SlotRowView.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::MessageKeys;
using testing_support::Child;

// Builds a cell with its label, marker and second text filled in. It serves both the holder's
// single cell and the frame's list.
game::SlotRowView* MakeCell(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = Child(parent, name);
    auto* cell = object->AddComponent<game::SlotRowView>();
    cell->label = Child(object, "Label")->AddComponent<eng::Text>();
    cell->marker = Child(object, "Marker")->AddComponent<eng::Image>();
    cell->secondText = Child(object, "Second")->AddComponent<eng::Text>();
    return cell;
}

// Reads the object's own active flag and ignores its parents. A null component counts as not
// shown, so a missing label gives a failed check and not a crash.
bool Shown(const eng::Component* component) {
    return component != nullptr && component->gameObject()->activeSelf();
}

class CommandCellAdapterTest : public EngineTest {
protected:
    void SetUp() override {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // The carried and plain texts differ, so a status line that picked the wrong message
        // cannot pass.
        messages->AddIfAbsent(MessageKeys::At(MessageKeys::CommandCellCarried), "Carried");
        messages->AddIfAbsent(MessageKeys::At(MessageKeys::CommandCellPlain), "-");
        messages->AddIfAbsent(MessageKeys::At(MessageKeys::CommandFrameCaption), "Commands");
        messages->AddIfAbsent("cell.fire", "Fire");
        root = eng::GameObject::CreateUI("Window");
        holder = Child(root, "Holder")->AddComponent<game::CommandCellHolder>();
        holder->statusLabel = Child(holder->gameObject(), "Status")->AddComponent<eng::Text>();
        holder->cell = MakeCell(holder->gameObject(), "Cell");
        // The adapter sits on the holder's own object, but it is still linked through its field,
        // which the tests can empty later on.
        adapter = holder->gameObject()->AddComponent<game::CommandCellAdapter>();
        adapter->holder = holder;
    }

    game::MessageTable* messages = nullptr;
    eng::GameObject* root = nullptr;
    game::CommandCellHolder* holder = nullptr;
    game::CommandCellAdapter* adapter = nullptr;
};

TEST_F(CommandCellAdapterTest, TheStatusLineFollowsTheCarriedFlagAndNoEntryCountsAsPlain) {
    game::EquipEntry entry(4);
    entry.nameKey = "cell.fire";
    // The present flag decides whether the adapter gets the entry or a null pointer. With no entry
    // the carried flag has no effect.
    struct Case {
        const char* what;
        bool carried;
        bool present;
        const char* status;
        const char* name;
    };
    const Case cases[] = {
        {"a carried entry", true, true, "Carried", "Fire"},
        {"an entry not carried", false, true, "-", "Fire"},
        {"no entry", false, false, "-", ""},
    };
    // The same adapter runs through the cases in order, so each one starts from the texts of the
    // one before. The last case has to remove the "Fire" left by the second, while its status
    // stays "-" as for an entry that is not carried.
    for (const Case& c : cases) {
        entry.carried = c.carried;
        adapter->SetData(c.present ? &entry : nullptr);
        EXPECT_EQ(holder->statusLabel->text(), c.status) << c.what;
        EXPECT_EQ(adapter->GetLabel()->text(), c.name) << c.what;
    }
}

TEST_F(CommandCellAdapterTest, ResetClearsTheCellAndShowsAnEmptyStatusLineAndSelectionReachesTheCell) {
    game::EquipEntry entry(4);
    entry.nameKey = "cell.fire";
    entry.carried = true;
    adapter->SetData(&entry);
    // The cell is filled, carried and selected before the reset, so name, status and highlight
    // colour all have something to lose.
    adapter->SetSelected(true);
    EXPECT_TRUE(holder->cell->selected());
    EXPECT_EQ(adapter->GetLabel()->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));

    adapter->Reset();
    EXPECT_EQ(adapter->GetLabel()->text(), "");
    EXPECT_EQ(adapter->GetLabel()->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(holder->statusLabel->text(), "");
    EXPECT_EQ(holder->statusLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    // The status line is empty but active after the adapter's reset. The holder's own reset below
    // hides it, so the two are not interchangeable.
    EXPECT_TRUE(Shown(holder->statusLabel.get()));

    holder->Reset();
    EXPECT_FALSE(Shown(holder->statusLabel.get())) << "the plain reset leaves the status line hidden";
}

TEST_F(CommandCellAdapterTest, WithoutAHolderOrACellNothingHappensAndTheGettersAnswerNull) {
    // The getters are checked with all parts in place first, so the null answers further down can
    // only come from the missing links.
    EXPECT_EQ(adapter->GetMarker(), holder->cell->marker.get());
    EXPECT_EQ(adapter->GetSecondText(), holder->cell->secondText.get());

    // Only the cell is taken away here. Data and selection have nowhere to go, but the holder
    // still has its status label, and Reset must still empty it.
    holder->cell = nullptr;
    adapter->SetData(nullptr);
    adapter->SetSelected(true);
    adapter->Reset();
    EXPECT_EQ(holder->statusLabel->text(), "") << "the status line still resets without a cell";
    EXPECT_EQ(adapter->GetLabel(), nullptr);

    // With the holder gone there is nothing left to write to. The calls must simply return, and
    // the getters answer null without going through the missing holder.
    adapter->holder = nullptr;
    adapter->SetData(nullptr);
    adapter->Reset();
    EXPECT_EQ(adapter->GetLabel(), nullptr);
    EXPECT_EQ(adapter->GetMarker(), nullptr);
    EXPECT_EQ(adapter->GetSecondText(), nullptr);
}

TEST_F(CommandCellAdapterTest, TheFrameClearsItsCellsPartsAndLabelsAndAnEmptyFrameOnlyItsLabelsAndParts) {
    auto* frame = root->AddComponent<game::CommandListWindowFrame>();
    frame->partA = Child(root, "PartA");
    frame->partB = Child(root, "PartB");
    frame->captionLabel = Child(root, "Caption")->AddComponent<eng::Text>();
    frame->numberLabel = Child(root, "Number")->AddComponent<eng::Text>();
    // The label starts with a text so that the empty one after Clear proves it was wiped.
    frame->numberLabel->set_text("12");

    frame->Clear();  // no cells yet
    EXPECT_FALSE(frame->partA->activeSelf());
    EXPECT_FALSE(frame->partB->activeSelf());
    // Clear writes the caption and its colour although it leaves the label hidden, so showing the
    // label later needs no further text.
    EXPECT_EQ(frame->captionLabel->text(), "Commands");
    EXPECT_EQ(frame->captionLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_FALSE(Shown(frame->captionLabel.get()));
    EXPECT_EQ(frame->numberLabel->text(), "");
    EXPECT_FALSE(Shown(frame->numberLabel.get()));

    game::EquipEntry entry(4);
    entry.nameKey = "cell.fire";
    // The cells are added only after the first Clear, which had to cope with an empty list. Each
    // is given a name and a selection, so the empty text and normal colour checked below must come
    // from the clearing.
    for (int i = 0; i < 2; ++i) {
        frame->cells.emplace_back(MakeCell(root, "Cell" + std::to_string(i)));
        frame->cells.back()->SetEntry(entry);
        frame->cells.back()->SetSelected(true);
    }
    // Clears the cells like a plain clear but leaves both labels visible, with the caption text
    // still in place.
    frame->ClearAndShowLabels();
    for (const auto& cell : frame->cells) {
        EXPECT_EQ(cell->label->text(), "");
        EXPECT_EQ(cell->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    }
    EXPECT_TRUE(Shown(frame->captionLabel.get()));
    EXPECT_TRUE(Shown(frame->numberLabel.get()));
    EXPECT_EQ(frame->captionLabel->text(), "Commands");
}

}  // namespace
