/*
 * Checks a column of command rows driven by keys and clicks: where the cursor stands, which row is
 * highlighted, which sounds are asked for and which kind a decision reports. The fixture builds
 * four rows by hand, then initialises and refreshes the list, and each step runs one engine frame
 * before the list reads its input. Cursor positions count the shown rows from 0, while decisions
 * and Focus use a row's kind, which starts at 1. The tests therefore keep the two apart, above all
 * once a row is hidden.
 */
#include "game/menu/title/CommandList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/title/CommandRow.h"
#include "game/menu/title/CommandRowView.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::title::CommandList;
using game::title::CommandRow;
using testing_support::Child;

// Notes each sound the list asks for instead of playing it, so tests can check both the number and
// the order.
class SoundRecordingCommandList : public CommandList {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The shop's command column with its four rows (buy, sell, member page, leave) and the sample's cursors.
class CommandListTest : public InputFixture {
protected:
    CommandListTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Commands");
        list = root->AddComponent<SoundRecordingCommandList>();
        list->cursorParent = root->transform();
        // Kinds run from 1 to 4 and places from 0 to 3, so with all rows shown a row's kind is its
        // place plus one.
        for (std::int32_t kind = 1; kind <= 4; ++kind) {
            eng::GameObject* object = Child(root, "Row");
            auto* view = object->AddComponent<game::title::CommandRowView>();
            // The cursor hangs under the normal anchor while the player chooses and under the
            // parked one while Focus holds it on a row.
            view->normalAnchor = Child(object, "Normal");
            view->parkedAnchor = Child(object, "Parked");
            view->label = Child(object, "Label")->AddComponent<eng::Text>();
            auto* row = object->AddComponent<CommandRow>();
            row->view = view;
            row->kind = kind;
            list->rows.emplace_back(row);
        }
        // The rows have to be in the list before this, and the refresh after it numbers those that
        // are shown.
        list->Initialize();
        list->Refresh(true);
        list->onDecide = [this](std::int32_t kind) { decided.push_back(kind); };
    }
    // The frame comes first, so that UpdateInput sees the keys of the frame just run.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->UpdateInput();
        }
    }
    // An idle frame goes before the press, which keeps two taps in a row apart so that the second
    // counts as a new press.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    CommandRow& Row(std::size_t i) { return *list->rows[i]; }
    eng::Transform* CursorParent() { return list->cursor()->transform()->parent(); }
    eng::Color LabelColour(std::size_t i) { return Row(i).view->label->color(); }

    SoundRecordingCommandList* list = nullptr;
    std::vector<std::int32_t> decided;
};

TEST_F(CommandListTest, AHeldKeyRepeatsFasterDownToTheFloorAndAFreshPressRestartsAtOnce) {
    const std::int64_t from = Next();
    // Held for longer than the 66 frames looked at, so no move is missing because the key came up.
    script->Hold(KeyCode::DownArrow, from, from + 100);
    std::vector<std::int64_t> moves;
    std::int32_t last = list->CursorIndex();
    for (int i = 0; i < 66; ++i) {
        Step();
        if (list->CursorIndex() != last) {
            // Counted from the first frame of the press, so a 0 means the cursor moved on that
            // very frame.
            moves.push_back(eng::Time::frameCount() - from);
            last = list->CursorIndex();
        }
    }
    // The gaps are 12, 10, 8, 7, 5, 5 and 4 frames and then stay at 3, where the floor is reached.
    EXPECT_EQ(moves, (std::vector<std::int64_t>{0, 12, 22, 30, 37, 42, 47, 51, 54, 57, 60, 63}))
        << "from 0.23 s shrinking 0.0035 s a frame to the 0.05 s floor; the column wraps";

    // Up pressed while Down is still held: the repeat starts over and moves at once.
    const std::int32_t before = list->CursorIndex();
    // Twelve moves in a column of four end on row 0 again, so one step up must give (0 + 3) % 4 =
    // 3.
    script->Tap(KeyCode::UpArrow, Next());
    Step();
    EXPECT_EQ(list->CursorIndex(), (before + 3) % 4) << "a fresh press moves on its own frame";
}

TEST_F(CommandListTest, UpAndDownWrapAndMoveTheHighlightAndTheCursorWithThem) {
    EXPECT_EQ(LabelColour(0), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(list->CursorIndex(), 3) << "up on the first row goes to the last";
    EXPECT_EQ(CursorParent(), Row(3).view->normalAnchor->transform());
    EXPECT_EQ(LabelColour(3), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(LabelColour(0), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(list->CursorIndex(), 0) << "down on the last row goes to the first";
    // One sound for each of the two moves, wrapping included.
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{2, 2}));

    // From row 0 down to row 1, whose kind is kSell; the decision reports that kind and not the
    // place.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{CommandRow::kSell}));
    EXPECT_EQ(list->played.back(), 2);
}

TEST_F(CommandListTest, AFirstClickSelectsARowAndASecondDecidesItUnlessClicksAreOff) {
    // The cursor is on row 0, so this click only moves it. The second click finds the row already
    // selected and decides it.
    Row(2).click.Click();
    EXPECT_EQ(list->CursorIndex(), 2);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{2}));
    Row(2).click.Click();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{CommandRow::kMembers}));

    list->SetRowsClickable(0);
    Row(3).click.Click();
    EXPECT_EQ(list->CursorIndex(), 2) << "a row that takes no clicks ignores them";
}

TEST_F(CommandListTest, AHiddenRowIsSkippedByTheCursorAndTheNumbering) {
    Row(1).gameObject()->SetActive(false);
    // The refresh gives the shown rows new numbers without a gap: rows 0, 2 and 3 of the list
    // become 0, 1 and 2.
    list->Refresh(true);
    EXPECT_EQ(list->ActiveRowCount(), 3);
    EXPECT_EQ(Row(2).click.index, 1);
    EXPECT_EQ(Row(3).click.index, 2);
    // One step down goes from place 0 to place 1, which is now the member row.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{CommandRow::kMembers})) << "the second shown row";
}

TEST_F(CommandListTest, FocusParksTheCursorOnTheKindsRowAndZeroGivesItsNormalLookBack) {
    // Focus takes a kind, not a place: kSell is 2 and stands at place 1.
    list->Focus(CommandRow::kSell);
    EXPECT_EQ(list->CursorIndex(), 1);
    EXPECT_TRUE(list->cursor()->IsDimmed());
    EXPECT_EQ(CursorParent(), Row(1).view->parkedAnchor->transform());

    // Zero is no row's kind. It only ends the parking, and the cursor stays on the row where it
    // was.
    list->Focus(0);
    EXPECT_FALSE(list->cursor()->IsDimmed());
    EXPECT_EQ(CursorParent(), Row(1).view->normalAnchor->transform());

    list->Focus(9);
    EXPECT_EQ(list->CursorIndex(), 0) << "a kind no row has parks on the first row";
    EXPECT_EQ(CursorParent(), Row(0).view->parkedAnchor->transform());
}

TEST_F(CommandListTest, DecideWithNoShownRowPassesKindZero) {
    // The rows are hidden without a Refresh, so the list has to notice by itself that none is left
    // when the key comes.
    for (std::size_t i = 0; i < 4; ++i)
        Row(i).gameObject()->SetActive(false);
    Tap(KeyCode::Return);
    // The action still runs, once, and whoever handles it must expect 0 for no row.
    EXPECT_EQ(decided, (std::vector<std::int32_t>{0}));
}

}  // namespace
