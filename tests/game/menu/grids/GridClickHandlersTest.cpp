// The click actions grid screens share: a cell's refresh, click and selection once in view, and a toggle
// grid's click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/menu/grids/GridClickHandlers.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace grid_click_handlers_test {
namespace {

using game::GridClickHandlers;

class GridClickHandlersTest : public EngineTest {
protected:
    game::MenuCursor* MakeCursor(std::int32_t index) {
        auto* cursor = eng::GameObject::Create("Cursor")->AddComponent<game::MenuCursor>();
        // The cursor needs a picture of its own, because the refresh test asks whether that
        // picture is shown.
        cursor->graphic = eng::GameObject::Create("Picture")->AddComponent<eng::Image>();
        cursor->SetIndex(index);
        return cursor;
    }
};

// A grid of rows 0-3 with entry 2 open; the scroll runs its action later, as a routine would.
struct Grid {
    // Every action writes one entry here, so a test can compare the order of the calls as well as
    // which ones were made.
    std::vector<std::string> calls;
    std::function<void()> pendingScroll;

    // Fills in the actions a handler calls. They keep pointers to this grid and to the cursor, so
    // both must live as long as any handler built from them.
    GridClickHandlers::GridCell Cells(game::MenuCursor* cursor) {
        GridClickHandlers::GridCell cells;
        cells.cursor = cursor;
        cells.rowExists = [](std::int32_t index) { return index >= 0 && index < 4; };
        cells.updateView = [this](bool rowExists) { calls.push_back(rowExists ? "view row" : "view none"); };
        cells.installClicks = [this] { calls.push_back("clicks"); };
        cells.isOpen = [](std::int32_t index) { return index == 2; };
        cells.open = [this] { calls.push_back("open"); };
        cells.scrollIntoView = [this](std::int32_t index, std::function<void()> then) {
            calls.push_back("scroll " + std::to_string(index));
            // The follow-up is kept and not run, which leaves a gap between the click and the
            // arrival in view. The test closes that gap when it chooses.
            pendingScroll = std::move(then);
        };
        cells.selectAtCursor = [this, cursor] {
            // The index is read when the selection runs, so it shows where the cursor is at that
            // moment and not at the time of the click.
            calls.push_back("select " + std::to_string(cursor->Index()));
        };
        cells.playDecide = [this] { calls.push_back("decide"); };
        return cells;
    }
};

TEST_F(GridClickHandlersTest, AClickOpensTheOpenEntryElseScrollsToItPlaysDecideAndSelectsOnceInView) {
    Grid grid;
    game::MenuCursor* cursor = MakeCursor(0);
    const auto click = GridClickHandlers::GridCellClickHandler(grid.Cells(cursor));

    // The cursor moves to the clicked cell even when the entry is the open one. Only what follows
    // differs: no scroll, no sound and no selection.
    click(2);
    EXPECT_EQ(cursor->Index(), 2);
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"open"})) << "the open entry opens, without the sound";

    grid.calls.clear();
    // Entry 3 exists but is not open, so it takes the other path. The decide sound comes right
    // after the scroll is asked for and does not wait for it to end.
    click(3);
    EXPECT_EQ(cursor->Index(), 3);
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"scroll 3", "decide"})) << "selected only once in view";
    ASSERT_TRUE(grid.pendingScroll);
    // Runs the kept follow-up as a finished scroll would, and only now is the entry selected.
    grid.pendingScroll();
    EXPECT_EQ(grid.calls.back(), "select 3");

    grid.calls.clear();
    auto noCursor = grid.Cells(nullptr);
    // Row 1 exists and is not open, so with a cursor this click would scroll and play the sound.
    // The missing cursor alone stops it.
    GridClickHandlers::GridCellClickHandler(noCursor)(1);
    EXPECT_TRUE(grid.calls.empty()) << "a grid without its cursor takes no clicks";
}

TEST_F(GridClickHandlersTest, TheRefreshShowsTheCursorOnlyOverAnExistingRow) {
    Grid grid;
    game::MenuCursor* cursor = MakeCursor(1);
    const auto refresh = GridClickHandlers::GridCellRefresh(grid.Cells(cursor));
    refresh();
    EXPECT_TRUE(cursor->IsGraphicShown());
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"view row", "clicks"}));
    // Row 9 is past the last row, 3. The same refresh handler is used again, so it has to look up
    // the cursor's index on each run.
    cursor->SetIndex(9);
    grid.calls.clear();
    refresh();
    EXPECT_FALSE(cursor->IsGraphicShown());
    // The view is told that there is no row, yet the clicks are still installed.
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"view none", "clicks"}));
}

TEST_F(GridClickHandlersTest, AToggleClickTogglesAFlaggedEntryElseMovesToItAndPlaysDecideEitherWay) {
    std::vector<std::string> calls;
    bool flag = false;
    game::MenuCursor* cursor = MakeCursor(0);
    GridClickHandlers::Toggle owner;
    owner.cursor = cursor;
    owner.toggle = [&] {
        // The flag is flipped before the call is logged, so a handler that reads it afterwards
        // sees the new value.
        flag = !flag;
        calls.push_back("toggle");
    };
    owner.flag = [&] { return flag; };
    owner.onFlag = [&](bool value) { calls.push_back(value ? "flag on" : "flag off"); };
    owner.placeCursor = [&](bool scroll) { calls.push_back(scroll ? "place true" : "place false"); };
    owner.refreshHighlights = [&](bool on) { calls.push_back(on ? "highlight true" : "highlight false"); };
    owner.playDecide = [&] { calls.push_back("decide"); };
    const auto click = GridClickHandlers::ToggleClickHandler(owner);

    // The second argument chooses the path. With true, the flag goes from false to true and the
    // callback reports "flag on"; a value read before the toggle would have given "flag off".
    click(3, true);
    EXPECT_EQ(cursor->Index(), 0) << "a toggle leaves the cursor where it is";
    EXPECT_EQ(calls, (std::vector<std::string>{"toggle", "flag on", "decide"}))
        << "the flag after the toggle";
    calls.clear();
    // With false the entry is only moved to: the cursor goes to 3 and is placed with scrolling,
    // while neither the toggle nor the flag callback is called.
    click(3, false);
    EXPECT_EQ(cursor->Index(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"place true", "highlight true", "decide"}));
}

}  // namespace
}  // namespace grid_click_handlers_test
