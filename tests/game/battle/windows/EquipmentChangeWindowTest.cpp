/*
 * Drives the equipment change window through opening, moving its cursor over the slot rows,
 * deciding on a row and closing. Opening fills the rows from the member's equipment, which is
 * keyed by slot number, and places the cursor, whose row supplies the description. A click on
 * another row moves the cursor, while a click on the cursor's row or the decide action passes that
 * row's item to the callback given to Open. The tests also cover the remembered row, the hand-slot
 * note and the turning of descriptions with several lines.
 */
#include "game/battle/windows/EquipmentChangeWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/EquipSlotRow.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/EquipmentChangeWindowView.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::EquipmentChangeWindow;
using game::EquipSlotRow;
using Item = std::shared_ptr<game::OwnedItem>;

// Rules that allow the hand-slot note. Only the note test installs them; with no rules set in the
// service hub, no row shows the note.
class HandNotes final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    bool ShowsHandSlotNote() const override { return true; }
};

// A plain window (rows of slot kinds 1 to 6) set up over the sample party; Ada holds an item in slots 1
// and 3 and nothing else; sounds and decisions are recorded.
class EquipmentChangeWindowTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        game::ConfigManager::Instance().SetSwitch2(false);
        window = EquipmentChangeWindow::Build(eng::GameObject::CreateUI("Equipment"));
        window->playSe = [this](std::int32_t id) { sounds.push_back(id); };
        window->Init();
        for (const auto& unit : party)
            unit->GetCharacter()->Equipment() = {};
        sword = MakeItem(1);
        shield = MakeItem(2);
        // Slot numbers start at 1 and rows at 0, so the sword shows on row 0 and the shield on row
        // 2.
        Equip(0, 1, sword);
        Equip(0, 3, shield);
    }
    void TearDown() override {
        // The service hub is a shared instance, so the rules are taken out here; they would
        // otherwise outlast the test that installed them.
        game::ServiceHub::Instance().SetVariantRules(nullptr);
        WindowTest::TearDown();
    }

    Item MakeItem(int id) const {
        // Each call makes a new object, and shared pointers compare by address, so the checks on
        // sword and shield ask for the very same item and not an equal one.
        return std::make_shared<game::OwnedItem>(data->Get<game::ContentRecord>(id),
                                                 data->Get<game::ItemRecord>(id), 1);
    }
    void Equip(std::size_t member, std::int32_t slot, Item item) {
        party[member]->GetCharacter()->Equipment()[slot] = std::move(item);
    }
    void Open(std::size_t member) {
        // An empty slot reaches this callback as a null item and is recorded too, so the size of
        // decided counts decisions, not items.
        window->Open(party[member].get(), [this](const Item& item) { decided.push_back(item); });
    }
    EquipSlotRow& Row(std::size_t i) const { return *window->slotRows[i]; }
    void Click(std::size_t i) const { Row(i).view->buttonFrame->Click(); }
    std::int32_t CursorRow() const { return window->cursor->Index(); }
    std::string Description() const { return window->view->descriptionLabel->text(); }

    EquipmentChangeWindow* window = nullptr;
    Item sword;
    Item shield;
    std::vector<std::int32_t> sounds;
    std::vector<Item> decided;
};

TEST_F(EquipmentChangeWindowTest, OpeningShowsTheUsedSlotsWithTheirItemsAndClosingHidesTheWindow) {
    EXPECT_EQ(window->CurrentState(), EquipmentChangeWindow::kClosed);
    EXPECT_FALSE(window->view->root->activeSelf());
    EXPECT_FALSE(window->cursor->gameObject()->activeSelf());
    // Set before Open, because opening decides which rows are shown.
    Row(4).slotKind = 0;

    Open(0);
    EXPECT_EQ(window->CurrentState(), EquipmentChangeWindow::kOpen);
    EXPECT_TRUE(window->view->root->activeSelf());
    EXPECT_FALSE(Row(4).gameObject()->activeSelf()) << "a row of slot kind 0 stays hidden";
    EXPECT_FALSE(Row(4).view->buttonFrame->gameObject()->activeSelf());
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Row(i).gameObject()->activeSelf());
        EXPECT_EQ(Row(i).index(), static_cast<std::int32_t>(i));
        EXPECT_EQ(Row(i).view->slotCaption->text(),
                  Text(game::EquipRules::GetSlotTypeNameKey(Row(i).slotKind)));
    }
    EXPECT_EQ(Row(0).item(), sword);
    EXPECT_EQ(Row(0).view->itemName->label->text(), sword->GetPlainName());
    EXPECT_EQ(Row(2).item(), shield);
    // An empty slot is absent from the member's equipment: an empty row with the empty marker.
    EXPECT_EQ(Row(1).item(), nullptr);
    EXPECT_EQ(Row(1).view->itemName->label->text(), "");
    EXPECT_TRUE(Row(1).view->emptyMarker->activeSelf());
    // Holds only the filled slots, in slot order, so its positions do not match row numbers: the
    // shield is at 1 here but on row 2.
    EXPECT_EQ(window->equippedItems, (std::vector<Item>{sword, shield}));

    // The cursor starts on row 0 with its look and description.
    EXPECT_TRUE(window->cursor->gameObject()->activeSelf());
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_TRUE(Row(0).selected());
    EXPECT_FALSE(Row(2).selected());
    EXPECT_TRUE(Row(0).view->animator->GetBool(EquipSlotRow::kSelectedFlag));
    EXPECT_EQ(Description(), sword->GetDescription());
    EXPECT_EQ(window->view->descriptionBox->activeSelf(), !sword->GetDescription().empty());
    ASSERT_TRUE(window->decideAction);

    window->Close();
    EXPECT_FALSE(window->view->root->activeSelf());
    EXPECT_FALSE(window->decideAction) << "the confirm button does nothing while closed";
    EXPECT_EQ(Description(), "");
}

TEST_F(EquipmentChangeWindowTest, OneClickMovesTheCursorAndASecondOnTheSameRowDecides) {
    Open(0);
    Click(2);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_TRUE(Row(2).selected());
    EXPECT_FALSE(Row(0).selected());
    EXPECT_EQ(Description(), shield->GetDescription());
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{2}));

    Click(3);
    EXPECT_EQ(CursorRow(), 3) << "another row only moves";
    EXPECT_TRUE(decided.empty());
    Click(3);
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], nullptr) << "an empty slot can be chosen to equip into it";
    // Row 3 has slot kind 4. The kind is kept beside the item because a null item alone does not
    // tell which slot was chosen.
    EXPECT_EQ(window->selectedSlotKind, 4);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{2, 2, 2}));

    // The confirm input decides the row under the cursor.
    Click(2);
    window->decideAction();
    ASSERT_EQ(decided.size(), 2u);
    EXPECT_EQ(decided[1], shield);
    EXPECT_EQ(window->selectedItem, shield);
    EXPECT_EQ(window->selectedSlotKind, 3);

    window->ResetCursor();
    EXPECT_EQ(window->selectedItem, nullptr);
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_FALSE(window->cursor->gameObject()->activeSelf());
}

TEST_F(EquipmentChangeWindowTest, WithCursorMemoryOnTheWindowReopensOnTheMembersLastRow) {
    Open(0);
    Click(4);
    window->Close();
    Open(1);
    EXPECT_EQ(CursorRow(), 0) << "memory off: row 0";
    Click(2);
    window->Close();

    // Rows 4 and 2 were chosen while the switch was off and are found again now, so the last row
    // is stored either way and the switch governs only its use on opening.
    game::ConfigManager::Instance().SetSwitch2(true);
    Open(0);
    EXPECT_EQ(CursorRow(), 4);
    EXPECT_TRUE(Row(4).selected());
    window->Close();
    Open(1);
    EXPECT_EQ(CursorRow(), 2) << "each member has its own row";
    // Reopening without closing (the equipment list returning to the slots) shows the new contents.
    Equip(1, 3, shield);
    // Entering the open state again from the open state refills the rows. The cursor stays on row
    // 2, which was empty and now holds the shield.
    window->ChangeState(EquipmentChangeWindow::kOpen);
    EXPECT_EQ(Row(2).item(), shield);
    EXPECT_EQ(Description(), shield->GetDescription());
}

TEST_F(EquipmentChangeWindowTest, AHandSlotShowsItsNoteForAMemberOfThatHandOrEitherHandWhenTheRuleAllows) {
    // The sample's class kinds: Ada 1, Brann 2, Cela 3 (either hand), Dorn 4.
    struct Case {
        std::size_t member;
        bool slotOne;
        bool slotTwo;
    };
    const std::string note = Text(game::MessageKeys::At(game::MessageKeys::SlotRowNote));
    // An empty note would make the text check below pass whether or not the note is shown.
    ASSERT_FALSE(note.empty());
    for (bool ruleOn : {false, true}) {
        game::ServiceHub::Instance().SetVariantRules(ruleOn ? std::make_shared<HandNotes>() : nullptr);
        for (const Case& c :
             {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{3, false, false}}) {
            SCOPED_TRACE(testing::Message() << "rule " << ruleOn << " member " << c.member);
            Open(c.member);
            for (std::size_t row = 0; row < 6; ++row) {
                // Only rows 0 and 1 can expect the note. With the rule on, Cela expects it on
                // both, Ada on row 0 alone and Dorn on none; with the rule off every row expects a
                // hidden, empty label.
                const bool expected = ruleOn && (row == 0 ? c.slotOne : row == 1 ? c.slotTwo : false);
                eng::Text* label = Row(row).view->noteLabel.get();
                EXPECT_EQ(label->gameObject()->activeSelf(), expected) << "row " << row;
                EXPECT_EQ(label->text(), expected ? note : "") << "row " << row;
            }
            window->Close();
        }
    }
}

TEST_F(EquipmentChangeWindowTest, AMultiLineDescriptionTurnsEveryTwoSecondsSkippingEmptyLines) {
    Open(0);
    window->ShowPagedDescription("First\n\nThird");
    EXPECT_EQ(Description(), "First");
    // The turns are 120 frames apart, and the extra 5 keep each check clear of the moment of
    // change. Index 1 is reached by frame 125, index 2 by 245, and the wrap to index 0 by 365.
    Frames(125);
    EXPECT_EQ(window->descriptionPages.lineIndex(), 1);
    EXPECT_EQ(Description(), "First") << "an empty line is counted but not shown";
    Frames(120);
    EXPECT_EQ(Description(), "Third");
    Frames(120);
    EXPECT_EQ(Description(), "First") << "round to the first line";

    // A new text restarts on its first line with one turn running; closing stops the turning.
    window->ShowPagedDescription("A\nB");
    EXPECT_EQ(Description(), "A");
    // Two lines make a leftover turn visible: if the old one still ran, the label would advance
    // twice and be back on A.
    Frames(125);
    EXPECT_EQ(Description(), "B");
    window->Close();
    // Longer than two turns, so a turn still running would have written to the label.
    Frames(250);
    EXPECT_EQ(Description(), "") << "the closed window's label stays empty";
}

TEST_F(EquipmentChangeWindowTest, AMemberWithoutEquipmentOrAWindowWithoutCursorOpensWithoutError) {
    Open(3);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Row(i).item(), nullptr);
    EXPECT_TRUE(window->equippedItems.empty());
    EXPECT_EQ(Description(), "");
    window->decideAction();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(window->selectedSlotKind, 1);
    window->Close();

    // No actor and no cursor (a window without its cursor parent): opening and decide do nothing harmful.
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<EquipmentChangeWindow>();
    bare->Init();
    bare->Open(nullptr, [this](const Item& item) { decided.push_back(item); });
    bare->Decide();
    // The count is still the one from above: Decide on this window does not reach the callback,
    // though the window did enter the open state.
    EXPECT_EQ(decided.size(), 1u);
    EXPECT_EQ(bare->CurrentState(), EquipmentChangeWindow::kOpen);
}

}  // namespace
