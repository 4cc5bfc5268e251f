/*
 * Drives the equipment slot window with scripted keys and checks its rows, cursor, callbacks and
 * description text. The fixture builds a small window by hand, puts items on a member and hands
 * both to Open, which fills the rows from the member's slots. Key taps then pass through the
 * window's Tick and come back as a cursor index, a recorded sound id or a callback. One test runs
 * the same member through the window that the battle menu layout builds. State 1 is an open window
 * and 0 a closed one.
 */
#include "game/menu/lists/EquipSlotWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/state/owned/OwnedItem.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::lists::EquipSlotRow;
using game::lists::EquipSlotWindow;
using testing_support::Child;

// Records sound ids in place of the base class's PlaySe, so a test can compare the whole sequence
// after several key taps.
class EquipSlotWindowRecordingWindow : public EquipSlotWindow {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A window of four rows (slot kinds 1, 2, 3 and an unused 0) over a member who wears items in slots 1 and 2
// and has no slot 3.
class EquipSlotWindowTest : public battle_menu_test::BattleMenuFixture {
protected:
    EquipSlotWindowTest() {
        window = eng::GameObject::CreateUI("Slots")->AddComponent<EquipSlotWindowRecordingWindow>();
        window->descriptionText = Child(window->gameObject(), "Description")->AddComponent<eng::Text>();
        // Row index and slot kind differ by one for the used rows: rows[0] is kind 1 and rows[2]
        // is kind 3. The last row has kind 0 and stays hidden, which leaves indexes 0 to 2 for the
        // cursor.
        for (std::int32_t kind : {1, 2, 3, 0}) {
            eng::GameObject* object = Child(window->gameObject(), "Row");
            auto* row = object->AddComponent<EquipSlotRow>();
            auto* view = object->AddComponent<game::lists::EquipSlotRowView>();
            view->root = Child(object, "Root");
            view->nameLabel = Child(object, "Name")->AddComponent<game::IconLabelView>();
            view->nameLabel->label = Child(object, "NameText")->AddComponent<eng::Text>();
            view->marker = Child(object, "Marker");
            view->slotCaption = Child(object, "Caption")->AddComponent<eng::Text>();
            row->rowView = view;
            row->slotKind = kind;
            window->rows.emplace_back(row);
        }
        // Called once the rows and the description text are in place, and before any Open.
        window->Setup();
        for (std::int32_t slot : {1, 2}) {
            // The item below gets raw pointers to these records. When the vectors grow they move
            // the unique_ptrs, not the records, so the pointers for slot 1 stay valid while slot 2
            // is added.
            contents.push_back(master_test::MakeRecord<game::ContentRecord>({{0, slot}, {2, 2}}));
            uses.push_back(master_test::MakeRecord<game::ItemRecord>({{0, slot}}));
            member.SetEquipment(
                slot, std::make_shared<game::OwnedItem>(contents.back().get(), uses.back().get(), 0));
        }
        unit = std::make_unique<TestUnit>(0, 0, &member);
    }
    // Each callback leaves its own trace: the chosen item's address, a cancel count or a switch
    // count. A test can open the window several times and the counts carry on.
    void Open() {
        window->Open([this](const std::shared_ptr<game::OwnedItem>& item) { chosen.push_back(item.get()); },
                     [this] { ++cancels; }, [this] { ++switches; }, unit.get());
    }
    // The order matters: the key is scripted first, one frame makes it the current input, and then
    // the window is ticked by hand to react to it.
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Frames(1);
        window->Tick();
    }
    bool Marker(std::size_t row) const { return window->rows[row]->rowView->marker->activeSelf(); }

    EquipSlotWindowRecordingWindow* window = nullptr;
    game::OwnedCharacter member;
    std::unique_ptr<TestUnit> unit;
    std::vector<std::unique_ptr<game::ContentRecord>> contents;
    std::vector<std::unique_ptr<game::ItemRecord>> uses;
    // Kept for comparing identity only. The member's equipment owns the items.
    std::vector<const game::OwnedItem*> chosen;
    int cancels = 0;
    int switches = 0;
};

TEST_F(EquipSlotWindowTest, TheRowsShowTheSlotsAnAbsentSlotAsAnEmptyMarkedRowAndTheUnusedKindHidden) {
    Open();
    EXPECT_EQ(window->CurrentState(), 1);
    EXPECT_TRUE(window->rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(window->rows[3]->gameObject()->activeSelf()) << "slot kind 0";
    EXPECT_EQ(window->rows[2]->entry(), nullptr) << "the member has no slot 3";
    EXPECT_TRUE(Marker(2));
    // The item was made with a count of 0, so a marker stands for a missing entry and not for an
    // empty stock.
    EXPECT_FALSE(Marker(0)) << "an entry whose count is 0";
}

// The battle menu layout's window: a row for each slot type, 1 to 6, in order, with the parts a row
// writes, the cursor under its own parent and the guide item; opened, it shows the member's slots as the
// rows above do.
TEST_F(EquipSlotWindowTest, TheLayoutsWindowHasARowForEachSlotKindWithItsPartsAndShowsTheMembersSlots) {
    EquipSlotWindow* made =
        game::lists::BattleMenuLayout::MakeSlotWindow(eng::GameObject::CreateUI("Parent"));
    ASSERT_EQ(made->rows.size(), 6u);
    for (std::size_t i = 0; i < made->rows.size(); ++i) {
        const EquipSlotRow& row = *made->rows[i];
        EXPECT_EQ(row.slotKind, static_cast<std::int32_t>(i) + 1);
        ASSERT_NE(row.rowView, nullptr);
        EXPECT_TRUE(row.rowView->root && row.rowView->nameLabel && row.rowView->nameLabel->label &&
                    row.rowView->marker && row.rowView->slotCaption && row.rowView->extraLabel)
            << "row " << i;
    }
    ASSERT_TRUE(made->root && made->descriptionFrame && made->descriptionText && made->placeholder);
    ASSERT_NE(made->guideEntry, nullptr);
    EXPECT_NE(made->guideEntry->view, nullptr);

    // The cursor is asked for after Setup, and it has to hang under cursorParent and not directly
    // under the window.
    made->Setup();
    ASSERT_NE(made->cursor(), nullptr);
    EXPECT_EQ(made->cursor()->transform()->parent(), made->cursorParent->transform());
    made->Open([](const std::shared_ptr<game::OwnedItem>&) {}, [] {}, [] {}, unit.get());
    EXPECT_EQ(made->CurrentState(), 1);
    EXPECT_EQ(made->rows[0]->entry(), member.Equipment().at(1));
    EXPECT_EQ(made->rows[1]->entry(), member.Equipment().at(2));
    EXPECT_EQ(made->rows[2]->entry(), nullptr);
    EXPECT_TRUE(made->rows[2]->rowView->marker->activeSelf()) << "a slot the member lacks is marked";
    // Kind 6 has no item on this member, yet its row stays visible. A missing slot is marked,
    // while kind 0 is what hides a row.
    EXPECT_TRUE(made->rows[5]->gameObject()->activeSelf());
}

TEST_F(EquipSlotWindowTest, TheCursorMovesTwoUpAndDownAndOneSidewaysWithoutWrapping) {
    Open();
    struct Step {
        KeyCode key;
        std::int32_t index;
    };
    // Starting at 0, S adds 2 and reaches 2. A second S would give 4, past the last row, and D
    // would land on the hidden row 3, so both stay at 2. A gives 1, W would give -1 and stays, A
    // gives 0 and the last A stays there.
    for (const Step& step :
         {Step{KeyCode::S, 2}, Step{KeyCode::S, 2}, Step{KeyCode::D, 2}, Step{KeyCode::A, 1},
          Step{KeyCode::W, 1}, Step{KeyCode::A, 0}, Step{KeyCode::A, 0}}) {
        Frames(3);
        Tap(step.key);
        EXPECT_EQ(window->CursorIndex(), step.index);
    }
    // Three of the seven taps move the cursor and four leave it in place, but each one records the
    // same id.
    EXPECT_EQ(window->played, std::vector<std::int32_t>(7, 2)) << "every move, also one that stays, sounds";
    EXPECT_EQ(member.GetCursorMemory().GetSlotRow(), 0);
}

TEST_F(EquipSlotWindowTest, DecideReportsTheRowsEntryCancelAndSwitchCloseTheWindow) {
    Open();
    // Moves to row 1, whose slot kind is 2, so the chosen item must be the one worn in slot 2.
    Tap(KeyCode::D);
    Frames(3);
    Tap(KeyCode::Return);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], member.Equipment().at(2).get());
    EXPECT_EQ(window->selectedSlotKind(), 2);
    EXPECT_EQ(window->CurrentState(), 1) << "decide leaves the state to the caller";

    // Works without a new Open because decide left the window open. Cancel closes it, so the Tab
    // check has to open it again.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(window->CurrentState(), 0);
    Open();
    Tap(KeyCode::Tab);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(window->CurrentState(), 0);
}

TEST_F(EquipSlotWindowTest, WithCursorMemoryTheWindowReopensOnTheRememberedRow) {
    memoryOn = true;
    // Row 2 is the slot the member lacks, so a remembered row is restored even when it has no
    // entry.
    member.GetCursorMemory().SetSlotRow(2);
    Open();
    EXPECT_EQ(window->CursorIndex(), 2);
    // With the setting off, the window opens on the first row although the cursor stood on row 2
    // when it closed.
    memoryOn = false;
    window->Close();
    Open();
    EXPECT_EQ(window->CursorIndex(), 0);
}

}  // namespace

namespace {

TEST_F(EquipSlotWindowTest, ALongDescriptionTurnsItsLinesEveryTwoSecondsAndANewOneStartsOver) {
    const auto shown = [this] { return window->descriptionText->text(); };
    // The window has not been opened and is not ticked here: stepping frames is enough to turn the
    // lines.
    window->SetDescriptionLines("One\nTwo");
    EXPECT_EQ(shown(), "One");
    // At 60 frames a second a line lasts 120 frames. Frame 125 is just past the first turn and
    // frame 245 just past the second.
    Frames(125);
    EXPECT_EQ(shown(), "Two");
    Frames(120);
    EXPECT_EQ(shown(), "One") << "back to the first line after the last";

    // A new text replaces the running turn: its first line stays for the full two seconds.
    Frames(60);
    // Set at frame 305, while the old text's next turn would come at frame 360. The check after 90
    // frames is past that point, so a turn left running would show. After 130 frames the new text
    // has made its own first turn.
    window->SetDescriptionLines("Three\nFour");
    Frames(90);
    EXPECT_EQ(shown(), "Three");
    Frames(40);
    EXPECT_EQ(shown(), "Four");
}

}  // namespace
