/*
 * Steps two menu controllers by hand, one frame at a time, and checks where the cursor ends up and
 * which callbacks ran. A test scripts a key for the coming frame, runs that frame, then calls the
 * controller's input routine, which reads the key and acts on the cursor or an event handler. That
 * order matters: a key scripted after the frame has run would be read one frame late. The fixtures
 * collect the callbacks in vectors, so both the order and the number of calls can be compared. The
 * staggered grid also holds a row and column of its own, which have to agree with the cursor's
 * index.
 */
#include "game/menu/controllers/MenuController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/menu/controllers/StaggeredGridController.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::MenuController;
using game::StaggeredGridController;

// A controller with a row list of selected flags, stepped by hand as its screen steps it.
class TestController final : public MenuController {
public:
    std::vector<bool> selected;

protected:
    std::size_t RowCount() const override { return selected.size(); }
    // Writes without a range check, so a position must lie below RowCount. Both read the same
    // vector, which a test fills before it marks a row.
    void SetRowSelected(std::size_t position, bool on) override { selected[position] = on; }
};

class MenuControllerTest : public InputFixture {
protected:
    MenuControllerTest() {
        eng::GameObject* go = eng::GameObject::CreateUI("Controller");
        controller = go->AddComponent<TestController>();
        // Disabled, so that the frames run by a test leave the stepping to the test's own calls
        // and no input is handled twice.
        controller->set_enabled(false);
        cursor = go->AddComponent<game::MenuCursor>();
        controller->onDecide = [this](std::int32_t index) {
            events.push_back("decide " + std::to_string(index));
        };
        controller->onCancel = [this] { events.push_back("cancel"); };
        controller->onSideLeft = [this] { events.push_back("left"); };
        controller->onSideRight = [this] { events.push_back("right"); };
        controller->onExtraFirst = [this] { events.push_back("extra1"); };
    }

    // Runs `frames` frames with the grid routine over `count` rows, answering the frames (counted from the
    // first) in which the index changed.
    std::vector<int> GridFrames(int frames, std::int32_t count, bool vertical = true,
                                bool horizontal = true) {
        std::vector<int> moves;
        for (int frame = 0; frame < frames; ++frame) {
            // The index is read before the routine runs, so a frame counts as a move only if its
            // own call changed the index. A press that leaves the cursor in place is not reported.
            const std::int32_t before = cursor->Index();
            Frames(1);
            controller->HandleGridInput(cursor, count, 1, vertical, horizontal);
            if (cursor->Index() != before)
                moves.push_back(frame);
        }
        return moves;
    }

    TestController* controller = nullptr;
    game::MenuCursor* cursor = nullptr;
    std::vector<std::string> events;
};

TEST_F(MenuControllerTest, AHeldDirectionRepeatsFasterAndFasterDownToEveryThreeFrames) {
    script->Hold(eng::KeyCode::DownArrow, Next(), Next() + 70);
    // The gaps between moves are 12, 10, 8, 7, 5, 5 and 4 frames, then 3 from there on. Fourteen
    // moves from row 0 stay far from the end of the 100 rows, so the edge plays no part.
    EXPECT_EQ(GridFrames(70, 100), (std::vector<int>{0, 12, 22, 30, 37, 42, 47, 51, 54, 57, 60, 63, 66, 69}));
}

TEST_F(MenuControllerTest, AFreshPressWrapsAtTheEdgeButAHeldKeyStaysThere) {
    cursor->SetIndex(3);
    script->Tap(eng::KeyCode::DownArrow, Next());
    GridFrames(1, 4);
    EXPECT_EQ(cursor->Index(), 0);

    // From row 0 three steps reach row 3. Ninety frames bring many more repeats than that, so the
    // later ones meet the edge and would show a wrap if held keys made one.
    script->Hold(eng::KeyCode::DownArrow, Next(), Next() + 90);
    GridFrames(90, 4);
    EXPECT_EQ(cursor->Index(), 3) << "held past the end, the cursor stays on the bottom row";
}

TEST_F(MenuControllerTest, DisabledDirectionsDoNotMoveAndAnEmptyListTakesNoMove) {
    script->Tap(eng::KeyCode::RightArrow, Next());
    EXPECT_TRUE(GridFrames(1, 4, true, false).empty());
    script->Tap(eng::KeyCode::DownArrow, Next());
    EXPECT_TRUE(GridFrames(1, 4, false, true).empty());
    script->Tap(eng::KeyCode::DownArrow, Next());
    // With a count of 0 there is no row to wrap to, so the press has to leave the index alone.
    EXPECT_TRUE(GridFrames(1, 0).empty());
    EXPECT_EQ(cursor->Index(), 0);
}

TEST_F(MenuControllerTest, DecideAndCancelInOneFrameRunOnlyDecide) {
    cursor->SetIndex(2);
    script->Tap(eng::KeyCode::Return, Next());
    script->Tap(eng::KeyCode::Backspace, Next());
    GridFrames(1, 4);
    // A frame in which no routine is called separates the two Backspace taps, so the second one is
    // a fresh press. The first Backspace shared its frame with Return and left no event behind.
    Frames(1);
    script->Tap(eng::KeyCode::Backspace, Next());
    GridFrames(1, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"decide 2", "cancel"}));
}

TEST_F(MenuControllerTest, TheListRoutineTurnsLeftAndRightIntoRepeatedSideCommandsAndNeverMoves) {
    // Thirteen frames are just enough for one repeat: the command runs in frame 0 and again in
    // frame 12, as in the repeat timing tested above.
    script->Hold(eng::KeyCode::LeftArrow, Next(), Next() + 13);
    for (int i = 0; i < 13; ++i) {
        Frames(1);
        controller->HandleListInput(4, cursor);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"left", "left"}));
    EXPECT_EQ(cursor->Index(), 0);

    events.clear();
    script->Tap(eng::KeyCode::UpArrow, Next());
    Frames(1);
    controller->HandleListInput(4, cursor);
    EXPECT_EQ(cursor->Index(), 3) << "up and down always wrap in a list";
}

TEST_F(MenuControllerTest, TheRequestedStateIsTakenAfterTheCurrentStatesUpdate) {
    std::vector<std::string> seen;
    auto& states = controller->CreateStates();
    states.AddState(
        0, [&] { seen.push_back("enter 0"); },
        [&] {
            seen.push_back("update 0");
            controller->requestedState = 1;
        });
    states.AddState(
        1, [&] { seen.push_back("enter 1"); }, [&] { seen.push_back("update 1"); },
        [&] { seen.push_back("exit 1"); });
    // The three updates give "enter 0", then "update 0" with "enter 1", then "update 1". Entering
    // a state does not run its update in the same call, while a request made during an update is
    // taken before that call ends. State 1 is not left, so its exit function stays silent.
    controller->Update();  // no state yet: enters the requested one
    controller->Update();
    controller->Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 0", "update 0", "enter 1", "update 1"}));
    EXPECT_EQ(controller->CurrentState(), 1);
    // State 7 was not added, and the request itself throws instead of waiting for the next update.
    EXPECT_THROW(controller->RequestState(7), eng::KeyNotFoundException);
}

TEST_F(MenuControllerTest, MarkingARowClearsEveryOther) {
    // Two rows start out selected, so the check also covers marks other than the latest one. The
    // later -1 matches no row and clears them all.
    controller->selected = {true, false, true};
    controller->MarkSelectedRow(1);
    EXPECT_EQ(controller->selected, (std::vector<bool>{false, true, false}));
    controller->MarkSelectedRow(-1);
    EXPECT_EQ(controller->selected, (std::vector<bool>{false, false, false}));
}

// The staggered grid: rows of 5, 6, 5 and 6 cells; the owner's selection moves the cursor.
class StaggeredGridTest : public InputFixture {
protected:
    StaggeredGridTest() {
        eng::GameObject* go = eng::GameObject::CreateUI("Grid");
        grid = go->AddComponent<StaggeredGridController>();
        grid->set_enabled(false);
        cursor = go->AddComponent<game::MenuCursor>();
        // Looks the cell up in the set at the time of the call, so a test can change the disabled
        // cells between two presses.
        grid->isCellSelectable = [this](std::int32_t index) { return !disabled.contains(index); };
        grid->onSelectCell = [this](std::int32_t index) {
            selections.push_back(index);
            cursor->SetIndex(index);
        };
    }
    // A tap after a frame without keys, so each is a fresh press.
    void Press(eng::KeyCode key) {
        Frames(1);
        // Next() is read after the empty frame has run, so the tap falls in the frame run just
        // below.
        script->Tap(key, Next());
        Frames(1);
        grid->HandleStaggeredInput(cursor, StaggeredGridController::kCellCount);
    }

    StaggeredGridController* grid = nullptr;
    game::MenuCursor* cursor = nullptr;
    std::set<std::int32_t> disabled;
    std::vector<std::int32_t> selections;
};

TEST(StaggeredGridShape, RowsAndTheirFirstCells) {
    // The pairs are the first and last cell of the four rows, which start at 0, 5, 11 and 16.
    // Columns count from 0, so the six cells of row 3 end at column 5.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 0},  {4, 0},  {5, 1},  {10, 1},
                                                                   {11, 2}, {15, 2}, {16, 3}, {21, 3}};
    for (const auto& [index, row] : cases)
        EXPECT_EQ(StaggeredGridController::RowOf(index), row) << index;
    EXPECT_EQ(StaggeredGridController::FirstIndexOfRow(2), 11);
    EXPECT_EQ(StaggeredGridController::HighestColumn(3), 5);
}

TEST_F(StaggeredGridTest, UpFromTheSixthColumnLandsOnTheFifthOrTheNearestEnabledCellToItsLeft) {
    struct Case {
        std::set<std::int32_t> disabled;
        std::vector<std::int32_t> selections;
        std::int32_t row;
        std::int32_t column;
    };
    // The start is cell 10, row 1 column 5. Row 0 ends at column 4, so the column is first cut to
    // 4. With cells 4 and 3 disabled the search goes on left to 2.
    const std::vector<Case> cases{
        {{}, {4}, 0, 4},
        {{4, 3}, {2}, 0, 2},
        {{0, 4}, {}, 1, 5},  // the row's first cell is disabled: nothing moves
    };
    for (const Case& c : cases) {
        disabled = c.disabled;
        selections.clear();
        // The grid's position and the cursor's index are set separately and must name the same
        // cell: row 1 starts at 5, and 5 + 5 = 10.
        grid->SetPosition(1, 5);
        cursor->SetIndex(10);
        Press(eng::KeyCode::UpArrow);
        EXPECT_EQ(selections, c.selections);
        EXPECT_EQ(grid->row(), c.row);
        EXPECT_EQ(grid->column(), c.column);
    }
}

TEST_F(StaggeredGridTest, AFreshUpOnTheTopRowWrapsToTheBottomRowAndLeftStepsOneCell) {
    grid->SetPosition(0, 2);
    cursor->SetIndex(2);
    Press(eng::KeyCode::UpArrow);
    // The column is kept across the wrap: row 3 starts at 16, and 16 + 2 = 18.
    EXPECT_EQ(selections, std::vector<std::int32_t>{18});
    EXPECT_EQ(grid->row(), 3);

    selections.clear();
    Press(eng::KeyCode::LeftArrow);
    EXPECT_EQ(selections, std::vector<std::int32_t>{17});
    EXPECT_EQ(grid->column(), 1);
}

}  // namespace
