// The member pair grid: its step tables, the held-key rules at the edges and the confirm row, decide and
// cancel reported to the owner, clicks, and the one-entry layout after the record entries go.
#include "game/menu/owned/MemberPairGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/MemberPairPanel.h"
#include "game/menu/owned/PairEntryRow.h"
#include "game/system/input/InputFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/UiObjects.h"

namespace member_pair_grid_test {
namespace {

using eng::KeyCode;
using game::owned::MemberPairGrid;
using game::owned::MemberPairPanel;
using game::owned::PairEntryRow;
using Reports = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Replaces only the sound output, so cursor moves, decisions and reports run through the real grid
// code.
class RecordingPairGrid : public MemberPairGrid {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Registers the panel part with two placed entry rows, each with a label, a caption and a button.
void RegisterPanelPart() {
    // The grid finds its panel under this key, so the maker has to be registered before the grid's
    // Setup runs.
    game::items::MenuPartMaker::Instance().Register(MemberPairGrid::kPanelKey, [](eng::GameObject* root) {
        auto* panel = root->AddComponent<MemberPairPanel>();
        panel->portraitObject = testing_support::Child(root, "Portrait");
        // The order of the rows matters: the first becomes the member's even position and the
        // second its odd one.
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* object = testing_support::Child(root, "Entry");
            auto* row = object->AddComponent<PairEntryRow>();
            row->label = testing_support::Child(object, "Label")->AddComponent<eng::Text>();
            row->caption = testing_support::Child(object, "Caption")->AddComponent<eng::Text>();
            row->clickTarget = object->AddComponent<eng::Button>();
            panel->placedRows.emplace_back(row);
        }
    });
}

class MemberPairGridTest : public InputFixture {
protected:
    MemberPairGridTest() {
        cursor_test::LoadCursors(host);
        RegisterPanelPart();
        eng::GameObject* root = eng::GameObject::CreateUI("Grid");
        grid = root->AddComponent<RecordingPairGrid>();
        grid->panelParent = testing_support::Child(root, "Panels");
        eng::GameObject* confirmObject = testing_support::Child(root, "Confirm");
        confirm = confirmObject->AddComponent<game::owned::CommandRowView>();
        confirm->label = testing_support::Child(confirmObject, "Label")->AddComponent<eng::Text>();
        confirm->anchorB = testing_support::Child(confirmObject, "AnchorB");
        grid->confirmPart = confirm;
        // Runs before the callbacks are set, so nothing reported during set-up can reach the lists
        // and each test starts with them empty.
        grid->Setup();
        // The pair is kind first, member second, in selections and decided alike.
        grid->onSelectionChanged = [this](std::int32_t kind, std::int32_t member) {
            selections.emplace_back(kind, member);
        };
        grid->onDecided = [this](std::int32_t kind, std::int32_t member) {
            decided.emplace_back(kind, member);
        };
        grid->onCancelled = [this] { ++cancelled; };
        grid->onConfirmed = [this] { ++confirmed; };
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            grid->Tick();
        }
    }
    // The first Tick gives the grid a frame without the key, so the tap counts as a fresh press
    // and not as part of an earlier hold.
    void Press(KeyCode key) {
        Tick();
        script->Tap(key, Next());
        Tick();
    }
    // Holds the key for about a second (60 frames), long past the first repeats.
    void Hold(KeyCode key) {
        Tick();
        // The key is down until 60 frames after its start, and 62 ticks carry the grid past that
        // point. The key is therefore up again when the helper returns.
        script->Hold(key, Next(), Next() + 60);
        Tick(62);
    }

    RecordingPairGrid* grid = nullptr;
    game::owned::CommandRowView* confirm = nullptr;
    Reports selections;
    Reports decided;
    int cancelled = 0;
    int confirmed = 0;
};

// Each member owns two positions, one above the other, and the members stand two by two: 0, 1, 4,
// 5 run down the left column and 2, 3, 6, 7 down the right. From 2, up wraps to 7, down goes to 3
// and either side key goes to 0.
TEST(MemberPairGridTables, TheStepTablesAndThePositionRules) {
    // From: up, down, left or right.
    const std::vector<std::array<std::int32_t, 3>> pairs{{5, 1, 2}, {0, 4, 3}, {7, 3, 0}, {2, 6, 1},
                                                         {1, 5, 6}, {4, 0, 7}, {3, 7, 4}, {6, 2, 5}};
    for (std::int32_t from = 0; from < 8; ++from) {
        const auto& row = pairs[static_cast<std::size_t>(from)];
        // The second argument is the direction: 5 is up, 6 is down, and 7 and 8 are the two sides.
        // With only two columns, both sides lead to the same place.
        EXPECT_EQ(MemberPairGrid::NavigatePairs(from, 5), row[0]) << from;
        EXPECT_EQ(MemberPairGrid::NavigatePairs(from, 6), row[1]) << from;
        EXPECT_EQ(MemberPairGrid::NavigatePairs(from, 7), row[2]) << from;
        EXPECT_EQ(MemberPairGrid::NavigatePairs(from, 8), row[2]) << from;
    }
    // With one entry a member the grid is two by two, so up and down also agree: from 1, either
    // vertical key gives 3 and a side key gives 0.
    const std::vector<std::array<std::int32_t, 2>> single{{2, 1}, {3, 0}, {0, 3}, {1, 2}};
    for (std::int32_t from = 0; from < 4; ++from) {
        EXPECT_EQ(MemberPairGrid::NavigateSingle(from, 5), single[static_cast<std::size_t>(from)][0]);
        EXPECT_EQ(MemberPairGrid::NavigateSingle(from, 6), single[static_cast<std::size_t>(from)][0]);
        EXPECT_EQ(MemberPairGrid::NavigateSingle(from, 8), single[static_cast<std::size_t>(from)][1]);
    }
    // A position past the last entry, 8 here and 4 in the single layout, steps to the first entry.
    EXPECT_EQ(MemberPairGrid::NavigatePairs(8, 5), 0) << "the confirm position";
    EXPECT_EQ(MemberPairGrid::NavigateSingle(4, 7), 0);
    // The flag picks the member's second entry: member 2 with true is 2 * 2 + 1 = 5, member 3 with
    // false is 6. Member 4 lies outside the four members and falls back to 0.
    EXPECT_EQ(MemberPairGrid::PositionOf(2, true), 5);
    EXPECT_EQ(MemberPairGrid::PositionOf(3, false), 6);
    EXPECT_EQ(MemberPairGrid::PositionOf(4, true), 0);
    EXPECT_EQ(MemberPairGrid::KindOf(3), 3);
    EXPECT_EQ(MemberPairGrid::KindOf(4), 0);
}

TEST_F(MemberPairGridTest, SetUpMakesFourPanelsOfTwoEntriesInPositionOrderWithTheCursorOnTheFirst) {
    ASSERT_EQ(grid->panels().size(), 4u);
    ASSERT_EQ(grid->entryCount(), 8);
    for (std::int32_t position = 0; position < 8; ++position) {
        const PairEntryRow& entry = *grid->entries()[static_cast<std::size_t>(position)];
        // Halving the position gives the member and the remainder gives the entry: position 5 is
        // member 2's record entry.
        EXPECT_EQ(entry.member, position / 2);
        EXPECT_EQ(entry.data().kind,
                  position % 2 == 0 ? PairEntryRow::kTextEntry : PairEntryRow::kRecordEntry);
    }
    EXPECT_EQ(grid->cursorIndex(), 0);
    ASSERT_NE(grid->cursor(), nullptr);
    // The confirm row takes the number just after the last entry, 8 for positions 0 to 7.
    EXPECT_EQ(confirm->click.index, 8);
}

TEST_F(MemberPairGridTest, KeysStepByTheTableAndReportTheEntryUnderTheCursor) {
    Press(KeyCode::RightArrow);
    EXPECT_EQ(grid->cursorIndex(), 2);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 3);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 6);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(grid->cursorIndex(), 4);
    // The cursor visited 2, 3, 6 and 4. Even positions report kind 2 and odd ones kind 1, so
    // position 3 is reported as kind 1 of member 1.
    EXPECT_EQ(selections, (Reports{{2, 1}, {1, 1}, {2, 3}, {2, 2}}));
    // One sound for each of the four moves.
    EXPECT_EQ(grid->played, (std::vector<std::int32_t>(4, game::CommonSe::Confirm)));
    Tick();  // the highlight follows on the next frame
    EXPECT_TRUE(grid->entries()[4]->highlighted());
    EXPECT_FALSE(grid->entries()[6]->highlighted());
}

TEST_F(MemberPairGridTest, AHeldSideKeyMovesOnceAndAHeldVerticalKeyWrapsOnlyWhereTheRulesSay) {
    // A second side step would lead back to where the cursor started, so a repeating key would
    // flicker between the columns. Hence one move for each hold.
    Hold(KeyCode::RightArrow);
    EXPECT_EQ(grid->cursorIndex(), 2) << "once, never back";
    Hold(KeyCode::LeftArrow);
    EXPECT_EQ(grid->cursorIndex(), 0);

    // The step table alone would wrap from 0 to 5; the grid places the confirm row in between for
    // a fresh press.
    Press(KeyCode::UpArrow);
    EXPECT_EQ(grid->cursorIndex(), 8) << "from the top row a fresh press reaches the confirm row";
    Hold(KeyCode::UpArrow);
    EXPECT_EQ(grid->cursorIndex(), 0)
        << "up the left column (5, 4, 1, 0); a held key does not wrap from the top";

    // Position 5 is the bottom of the left column, the last stop before the confirm row.
    grid->SetCursor(5);
    Hold(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 8) << "from the lower row to the confirm row, and it stays there";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 0) << "a fresh press leaves it for the first entry";
}

TEST_F(MemberPairGridTest, DecideReportsTheEntryOrConfirmsSilentlyAndCancelReportsWithItsSound) {
    grid->SetCursor(3);
    // Starts from an empty list, so the later check covers both decisions and the SetCursor call
    // between them.
    grid->played.clear();
    Press(KeyCode::Return);
    // Position 3 is the second entry of member 1, reported as kind 1 of member 1.
    EXPECT_EQ(decided, (Reports{{1, 1}}));
    EXPECT_EQ(grid->chosenMember(), 1);
    grid->SetCursor(8);
    Press(KeyCode::Return);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(grid->played.empty()) << "decide plays nothing";
    // The confirm row's selected look is brought up to date by a tick, not by SetCursor itself.
    Tick();
    EXPECT_TRUE(confirm->selected());
    // Cancelling works from the confirm row as well, and its sound is the only one in the list.
    Press(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(grid->played, std::vector<std::int32_t>{game::CommonSe::Cancel});
}

TEST_F(MemberPairGridTest, AClickOnAnotherEntryMovesTheCursorAndOnTheCursorEntryDecides) {
    grid->entries()[5]->clickTarget->onClick.Invoke();
    EXPECT_EQ(grid->cursorIndex(), 5);
    // After a click the highlight is already in place without a tick, unlike after a key move.
    EXPECT_TRUE(grid->entries()[5]->highlighted());
    EXPECT_EQ(selections, (Reports{{1, 2}}));
    EXPECT_EQ(grid->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    EXPECT_TRUE(decided.empty());
    // The cursor now stands on this entry, so the same click decides instead of moving.
    grid->entries()[5]->clickTarget->onClick.Invoke();
    EXPECT_EQ(decided, (Reports{{1, 2}}));

    // The confirm row takes its clicks through its own receiver, yet follows the same rule: first
    // move there, then confirm.
    confirm->click.onClick();
    EXPECT_EQ(grid->cursorIndex(), 8);
    EXPECT_EQ(confirmed, 0) << "the first click only moves there";
    confirm->click.onClick();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(MemberPairGridTest, WithoutTheRecordEntriesThePositionsAreTheMembersAndTheConfirmRowIsFour) {
    // From here positions are renumbered: four entries remain and each position equals its
    // member's number.
    grid->RemoveRecordEntries();
    EXPECT_FALSE(grid->HasRecordEntries());
    ASSERT_EQ(grid->entryCount(), 4);
    // The record row is still in the panel's own list but is hidden, while the grid's entry list
    // no longer counts it.
    EXPECT_FALSE(grid->panels()[0]->entries()[1]->gameObject()->activeSelf());
    // The steps now follow the single table: right takes 0 to 1, and down takes 1 to 3.
    Press(KeyCode::RightArrow);
    EXPECT_EQ(grid->cursorIndex(), 1);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 3);

    // The receiver still holds 8 from the set-up: the click brings it up to date and counts.
    confirm->click.onClick();
    // The confirm row's number follows the entry count, so it drops from 8 to 4.
    EXPECT_EQ(confirm->click.index, 4);
    EXPECT_EQ(grid->cursorIndex(), 4);
    // The confirm row belongs to no member; moving onto it is reported as kind 3 with member 0.
    EXPECT_EQ(selections.back(), (std::pair<std::int32_t, std::int32_t>{3, 0}));
    // Index 2 is member 2 in this layout; with record entries present it would have been member
    // 1's first entry.
    grid->entries()[2]->clickTarget->onClick.Invoke();
    EXPECT_EQ(grid->cursorIndex(), 2) << "member 2's entry";
}

}  // namespace
}  // namespace member_pair_grid_test
