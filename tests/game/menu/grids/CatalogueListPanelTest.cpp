// The catalogue list over the sample's foes: key repeat with its wrap on fresh presses only, page jumps to
// the top of the view, decide and clicks by the entry's state, the record-id search and the scroll arrows.
#include "game/menu/grids/CatalogueListPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/grids/CatalogueRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace {

using eng::KeyCode;
using game::grids::CatalogueListPanel;
using game::grids::CatalogueRow;
using game::setup::OverrideFlags;

// Drives a list panel frame by frame with scripted keys and wheel turns, and checks the cursor
// index, the change and decide callbacks and the sounds. Step advances the clock and runs the
// panel's tick and tasks; Tap builds on it with a press and its release. The recording subclass
// turns sounds into a list of ids, so a test can count them as well as name them. Tests that press
// keys call Bind first, because binding a list itself reports a change that would otherwise mix
// with the test's own records. Clicks call a row's action directly and need no frame.
class RecordingListPanel : public CatalogueListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class CatalogueListPanelTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        panel = BuildListPanel<RecordingListPanel>(eng::GameObject::CreateUI("Screen"));
        // Both callbacks capture the fixture and append to its vectors, so a test reads the order
        // of reports as well as the last one.
        panel->Setup(
            resources.get(),
            [this](std::int32_t page, OverrideFlags* entry) { changes.emplace_back(page, entry); },
            [this](OverrideFlags* entry) { decided.push_back(entry); });
    }
    // Resets the cursor to the first entry, then empties the records, so what a test finds in
    // changes and played comes from its own input. The clearing has to follow the two frames, or
    // reports made while the rows start up would be left in.
    void Bind() {
        panel->SetEntries(list, true);
        Step(2);  // the rows' tasks start, then run
        changes.clear();
        panel->played.clear();
    }
    // One frame as the owner runs it while the list has focus.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so that Tick reads the keys scripted for the new frame; the
            // row tasks run after the tick that may have changed the rows.
            Frames(1);
            panel->Tick();
            panel->UpdateTasks();
        }
    }
    // A press on one frame and the release frame after it.
    void Tap(KeyCode key) {
        // Next() names the frame that the following Step will run. The second frame of Step(2)
        // sees the key released, which is what makes a later Tap of the same key a fresh press and
        // not a repeat.
        script->Tap(key, Next());
        Step(2);
    }
    std::int32_t Index() const { return panel->CursorIndex(); }
    // The row is dereferenced without a check, so the index must belong to a row the list view has
    // built.
    CatalogueRow* Row(std::int32_t index) const {
        return panel->listView->GetRowById(index)->GetComponent<CatalogueRow>();
    }
    float Position() const { return panel->listView->scrollRect->verticalNormalizedPosition(); }

    RecordingListPanel* panel = nullptr;
    std::vector<std::pair<std::int32_t, OverrideFlags*>> changes;
    std::vector<OverrideFlags*> decided;
};

TEST_F(CatalogueListPanelTest, RowsShowNumberAndNameOrThePlaceholderInGreyAndTheCursorRowIsHighlighted) {
    Bind();
    EXPECT_EQ(panel->headerLabel->text(), game::MessageKeys::At(CatalogueListPanel::kHeaderKey));
    EXPECT_EQ(Row(0)->numberLabel->text(), "001");
    EXPECT_EQ(Row(1)->nameLabel->text(), list[1]->nameKey) << "revealed: its name";
    EXPECT_EQ(Row(1)->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // The number label counts from one: index 3 shows 004, and it shows the number even though the
    // name is hidden.
    EXPECT_EQ(Row(3)->numberLabel->text(), "004");
    EXPECT_EQ(Row(3)->nameLabel->text(), game::MessageKeys::At(CatalogueRow::kUnknownNameKey));
    EXPECT_EQ(Row(3)->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(Row(0)->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_TRUE(panel->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(panel->currentEntry(), list[0]);
    EXPECT_EQ(Row(4)->clickIndex, 4);
}

TEST_F(CatalogueListPanelTest, HoldingDownStepsOnThePressFrameThenFasterUntilEveryThirdFrame) {
    FillTo(40);
    Bind();
    // Taken before any frame runs, so a move on the first held frame is logged as 0.
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 70);
    std::vector<std::int64_t> moves;
    std::int32_t last = Index();
    for (int frame = 0; frame <= 66; ++frame) {
        Step();
        // Logs the frame's distance from the press just when the index changed. With 40 entries
        // the 13 moves end at index 13, so the end of the list cannot hide a repeat.
        if (Index() != last)
            moves.push_back(eng::Time::frameCount() - from);
        last = Index();
    }
    // The waits between moves shrink from 12 frames to 10, 8, 7, 5, 5 and 4, then stay at 3.
    EXPECT_EQ(moves, (std::vector<std::int64_t>{0, 12, 22, 30, 37, 42, 47, 51, 54, 57, 60, 63, 66}));
}

TEST_F(CatalogueListPanelTest, OnlyAFreshPressWrapsAndAHeldRepeatStaysAtTheEndWithItsSound) {
    Bind();
    // The six entries need five presses from index 0 to reach the last row, index 5.
    for (int i = 0; i < 5; ++i)
        Tap(KeyCode::DownArrow);
    ASSERT_EQ(Index(), 5);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Index(), 0) << "a fresh press on the last row wraps";
    EXPECT_EQ(changes.back().second, list[0]);

    panel->played.clear();
    const std::int64_t from = Next();
    script->Hold(KeyCode::UpArrow, from, from + 70);
    Step();
    EXPECT_EQ(Index(), 5) << "the press wraps from the first row";
    // With the frame above this covers offsets 0 to 70, long enough for the repeats to run on past
    // the first row.
    Step(70);
    // The press moves 0 to 5, and the five repeats at 12, 22, 30, 37 and 42 bring it back to 0.
    // The eight later ones, at 47, 51, 54, 57, 60, 63, 66 and 69, move nothing but still sound,
    // which gives 1 + 5 + 8 = 14.
    EXPECT_EQ(Index(), 0) << "the repeats stop at the first row";
    // Firings 0, 12, 22, 30, 37 and 42 reach the first row; 47 to 69 repeat there.
    EXPECT_EQ(panel->played.size(), 14u) << "the repeats keep sounding at the end";
    for (std::int32_t id : panel->played)
        EXPECT_EQ(id, CatalogueListPanel::kMoveSound);
    // Lets the held key be seen as released, so that the next UpArrow is a fresh press and may
    // wrap.
    Step(2);

    const std::int64_t both = Next();
    script->Hold(KeyCode::UpArrow, both, both + 1);
    script->Hold(KeyCode::DownArrow, both, both + 1);
    Step();
    // From index 0, up wraps to 5 while down would give 1, so the result shows which key was
    // taken.
    EXPECT_EQ(Index(), 5) << "up wins over down";
}

TEST_F(CatalogueListPanelTest, PageJumpsClampAndBringTheRowToTheTopOfTheView) {
    FillTo(30);
    Bind();
    struct Case {
        KeyCode key;
        std::int32_t expected;
    };
    // Page down is X, page up Z; 30 entries.
    for (const Case& c : {Case{KeyCode::X, 13}, Case{KeyCode::X, 26}, Case{KeyCode::X, 29},
                          Case{KeyCode::Z, 16}, Case{KeyCode::Z, 3}, Case{KeyCode::Z, 0}}) {
        Tap(c.key);
        EXPECT_EQ(Index(), c.expected);
        EXPECT_EQ(changes.back().second, list[static_cast<std::size_t>(c.expected)]);
        const float after = Position();
        // Asks the view to put the row at offset 0 and expects the position to stay as the jump
        // left it, so no scroll position has to be worked out by hand.
        panel->listView->ScrollToIndex(c.expected, 0);
        EXPECT_FLOAT_EQ(Position(), after) << "row " << c.expected << " stands at the top edge";
    }
    // One sound for each of the six jumps, the two clamped ones included.
    EXPECT_EQ(panel->played, std::vector<std::int32_t>(6, CatalogueListPanel::kMoveSound));
}

TEST_F(CatalogueListPanelTest, DecideActsOnARevealedEntryOnlyAndNotWithCancelOrOptionPressed) {
    Bind();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, std::vector<OverrideFlags*>{list[0]});
    // An accepted decide uses the same sound as a cursor move; a refused one has its own.
    EXPECT_EQ(panel->played.back(), CatalogueListPanel::kMoveSound);

    // One frame number shared by both keys, so neither press can be handled before the other
    // arrives.
    const std::int64_t both = Next();
    script->Tap(KeyCode::Return, both);
    script->Tap(KeyCode::Backspace, both);
    Step();
    EXPECT_EQ(decided.size(), 1u) << "decide with cancel in the same frame decides nothing";

    // Two steps put the cursor on index 2, the third entry, which is unrevealed.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    panel->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided.size(), 1u) << "entry 3 is not revealed";
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{CatalogueListPanel::kRefuseSound});

    panel->SetEntries({}, true);
    Step(2);
    panel->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided.size(), 1u) << "an empty list decides nothing";
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{CatalogueListPanel::kRefuseSound});
}

TEST_F(CatalogueListPanelTest, AClickSelectsAnotherRowDecidesOnTheSelectedOneAndIsIgnoredWhileLocked) {
    Bind();
    // The lock holds for clicks too: the row's action runs, yet neither the index nor the sound
    // list changes.
    panel->SetLocked(true);
    Row(1)->clickTarget->primaryAction();
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(panel->played.empty());

    panel->SetLocked(false);
    // The first click on a row that is not current just moves the cursor there. The next click on
    // that row counts as a decide.
    Row(1)->clickTarget->primaryAction();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(changes.back().second, list[1]);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{CatalogueListPanel::kMoveSound});
    EXPECT_TRUE(decided.empty());
    Row(1)->clickTarget->primaryAction();
    EXPECT_EQ(decided, std::vector<OverrideFlags*>{list[1]});

    // Entry 3 is not revealed: the first click makes it current, the second buzzes and decides nothing.
    panel->played.clear();
    Row(2)->clickTarget->primaryAction();
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(changes.back().second, list[2]);
    Row(2)->clickTarget->primaryAction();
    EXPECT_EQ(decided.size(), 1u);
    EXPECT_EQ(panel->played,
              (std::vector<std::int32_t>{CatalogueListPanel::kMoveSound, CatalogueListPanel::kRefuseSound}));
}

TEST_F(CatalogueListPanelTest, FindEntryTakesTheLastEntryOfTheRecordAndKeepsTheIndexWithoutAMatch) {
    // Added before Bind so that the panel receives seven entries, with indices 1 and 6 sharing one
    // record.
    Add(list[1]->record, true);  // a second entry of the second foe, at index 6
    Bind();
    panel->FindEntry(list[1]);
    EXPECT_EQ(Index(), 6);
    // The records vector keeps ownership, and stranger holds a plain pointer into it, so the
    // record has to stay there while stranger is in use.
    records.push_back(master_test::MakeRecord<game::EnemyListEntryRecord>({{0, 999}, {1, 1}}));
    const OverrideFlags stranger(records.back().get());
    // Neither an entry whose record is not in the list nor a null entry moves the cursor off 6.
    panel->FindEntry(&stranger);
    panel->FindEntry(nullptr);
    EXPECT_EQ(Index(), 6);
    // Passing false keeps index 6, and the change callback still reports the entry under it.
    panel->SetEntries(list, false);
    EXPECT_EQ(changes.back().second, list[6]) << "rebinding without a reset keeps the cursor";
}

TEST_F(CatalogueListPanelTest, TheArrowsShowWhichWayTheListScrollsAndNoneWhenItFits) {
    FillTo(20);
    Bind();
    EXPECT_FALSE(panel->upArrow->activeSelf()) << "at the top";
    EXPECT_TRUE(panel->downArrow->activeSelf());
    Tap(KeyCode::X);
    EXPECT_TRUE(panel->upArrow->activeSelf()) << "between";
    EXPECT_TRUE(panel->downArrow->activeSelf());
    // The first page jump stops at index 13 between both ends; the second would reach 26 and is
    // held to 19, the last row.
    Tap(KeyCode::X);
    EXPECT_TRUE(panel->upArrow->activeSelf()) << "at the bottom";
    EXPECT_FALSE(panel->downArrow->activeSelf());

    // Shortens the fixture's own list, then rebinds it with a reset so that the arrows are worked
    // out again.
    list.resize(3);
    panel->SetEntries(list, true);
    Step(2);
    EXPECT_FALSE(panel->upArrow->activeSelf()) << "three rows fit the view";
    EXPECT_FALSE(panel->downArrow->activeSelf());
}

TEST_F(CatalogueListPanelTest, TheWheelScrollsTheListUpAndDownInEveryFrame) {
    FillTo(20);
    Bind();
    Step(3);  // at rest: the catalogue list reads the wheel all the same
    script->Wheel(-1.0f, Next());
    Step();
    // Position 1 is the top of the list, so one notch down subtracts one wheel step from it.
    const float down = 1.0f - game::WheelScroller::kDefaultSpeed;
    EXPECT_NEAR(Position(), down, 1e-5f) << "turned down, the list moves away from its top";
    script->Wheel(1.0f, Next());
    Step();
    EXPECT_NEAR(Position(), 1.0f, 1e-5f);
}

TEST_F(CatalogueListPanelTest, SetupWithoutResourcesAndARowWithoutItsComponentAreErrors) {
    auto* other = BuildListPanel<RecordingListPanel>(eng::GameObject::CreateUI("Other"));
    EXPECT_THROW(other->Setup(nullptr, nullptr, nullptr), eng::NullReferenceException);
    // Empty callbacks are accepted; of the three arguments it is the resources that Setup insists
    // on.
    other->Setup(resources.get(), nullptr, nullptr);
    // The component has to be gone before SetEntries runs on the next line, hence the immediate
    // form of destroy.
    eng::Object::DestroyImmediate(other->listView->rows[0]->gameObject()->GetComponent<CatalogueRow>());
    EXPECT_THROW(other->SetEntries(list, true), eng::NullReferenceException);
}

}  // namespace
