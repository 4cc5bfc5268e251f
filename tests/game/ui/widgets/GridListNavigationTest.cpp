/*
 * Checks how GridListNavigation moves a cursor through a list of two columns: arrow keys step by
 * rows and columns, page keys jump by a page. StepWith plays one key press through the input
 * script, calls Step once and records which of the two callbacks was given the new index. The
 * table of moves and the page tests are built on it, while the page start is plain arithmetic and
 * is tested without the engine.
 */
#include "game/ui/widgets/GridListNavigation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using Move = game::GridListNavigation::Move;

// The default keys of the page actions.
constexpr KeyCode kPageUpKey = KeyCode::Z;
constexpr KeyCode kPageDownKey = KeyCode::X;

// A cursor over a two-column list; a key is held while one step runs, as a fresh press or a repeat.
class GridListNavigationTest : public InputFixture {
protected:
    void SetUp() override { cursor = eng::GameObject::CreateUI("Cursor")->AddComponent<game::MenuCursor>(); }

    // The hold starts on the next frame, and two frames are run so that the key is down when Step
    // reads it. The six frames afterwards outlast the hold, so the key is up again before another
    // call. Whether the press counts as fresh is told to Step by the argument and does not depend
    // on how long the key was held.
    Move StepWith(KeyCode key, std::int32_t count, std::int32_t from, bool fresh, std::int32_t pageSize = 8) {
        cursor->SetIndex(from);
        const std::int64_t start = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(key, start, start + 5);
        Frames(2);
        const Move move = game::GridListNavigation::Step(
            *cursor, count, pageSize, fresh, [this](std::int32_t to) { steps.push_back(to); },
            [this](std::int32_t to) { pages.push_back(to); });
        Frames(6);
        return move;
    }

    game::MenuCursor* cursor = nullptr;
    // Step and page callbacks are logged apart and never cleared, so a test that calls StepWith
    // several times sees the indices of all its calls in order.
    std::vector<std::int32_t> steps;
    std::vector<std::int32_t> pages;
};

// One row of the move table: a list of count entries, the starting index, the key, whether the
// press is fresh, and the index expected afterwards.
struct NavigationStep {
    std::int32_t count;
    std::int32_t from;
    KeyCode key;
    bool fresh;
    std::int32_t to;
};

class GridListStepTest : public GridListNavigationTest,
                         public ::testing::WithParamInterface<NavigationStep> {};

// With seven entries, Up from 1 wraps to 5, the last entry of the right column, but a repeat stays
// on 1. Down from 5 finds no entry 7 and lands on 6, fresh or not, since that is a clamp and not a
// wrap. Left and Right run through the whole list, from 0 to 7 and back with eight entries.
TEST_P(GridListStepTest, TheCursorStepsByRowsAndColumnsWrappingIntoTheSameColumnOnlyOnAFreshPress) {
    const NavigationStep c = GetParam();
    StepWith(c.key, c.count, c.from, c.fresh);
    EXPECT_EQ(cursor->Index(), c.to);
    EXPECT_TRUE(pages.empty());
}

// Seven entries are rows 0-1, 2-3, 4-5 and 6; eight fill four rows.
INSTANTIATE_TEST_SUITE_P(
    Moves, GridListStepTest,
    ::testing::Values(
        NavigationStep{7, 1, KeyCode::UpArrow, true, 5}, NavigationStep{7, 1, KeyCode::UpArrow, false, 1},
        NavigationStep{7, 0, KeyCode::UpArrow, true, 6}, NavigationStep{7, 4, KeyCode::UpArrow, false, 2},
        NavigationStep{7, 5, KeyCode::DownArrow, true, 6}, NavigationStep{7, 5, KeyCode::DownArrow, false, 6},
        NavigationStep{7, 6, KeyCode::DownArrow, true, 0}, NavigationStep{7, 6, KeyCode::DownArrow, false, 6},
        NavigationStep{8, 7, KeyCode::DownArrow, true, 1}, NavigationStep{8, 6, KeyCode::UpArrow, false, 4},
        NavigationStep{8, 0, KeyCode::LeftArrow, true, 7}, NavigationStep{8, 0, KeyCode::LeftArrow, false, 0},
        NavigationStep{8, 7, KeyCode::RightArrow, true, 0},
        NavigationStep{8, 7, KeyCode::RightArrow, false, 7},
        NavigationStep{1, 0, KeyCode::DownArrow, true, 0}));

// With a page of 8, 13 goes to 21. 25 would go to 33 and stops at 29, the last of 30, and 3 would
// go to -5 and stops at 0.
TEST_F(GridListNavigationTest, ThePageKeysMoveByAPageWithinTheEndsAndReportThroughThePageCallback) {
    EXPECT_EQ(StepWith(kPageDownKey, 30, 13, true), Move::PageDown);
    EXPECT_EQ(cursor->Index(), 21);
    EXPECT_EQ(StepWith(kPageDownKey, 30, 25, true), Move::PageDown);
    EXPECT_EQ(cursor->Index(), 29) << "clamped to the final entry";
    EXPECT_EQ(StepWith(kPageUpKey, 30, 3, true), Move::PageUp);
    EXPECT_EQ(cursor->Index(), 0) << "clamped to the first entry, never wrapped";
    EXPECT_EQ(pages, (std::vector<std::int32_t>{21, 29, 0}));
    EXPECT_TRUE(steps.empty());
}

TEST_F(GridListNavigationTest, NothingMovesWithoutEntriesOrAHeldKey) {
    EXPECT_EQ(StepWith(KeyCode::UpArrow, 0, 0, true), Move::None);
    cursor->SetIndex(3);
    // The earlier hold has run out, so no key is down. With nothing to move, Step gets by without
    // either callback.
    EXPECT_EQ(game::GridListNavigation::Step(*cursor, 7, 8, true, nullptr, nullptr), Move::None);
    EXPECT_EQ(cursor->Index(), 3);
    EXPECT_TRUE(steps.empty());
}

// The start is the smaller of the index and count - size, not below 0, rounded down to an even
// index. 21 of 30 gives 20, while 29 of 30 is held at 30 - 8 = 22. For 3 of 9 the limit is 1,
// which rounds down to 0. A list shorter than a page starts at 0.
TEST(GridListPageStartTest, ThePageStartsWhereAWholePageFollowsAndOnTheFirstEntryOfItsRow) {
    struct Case {
        std::int32_t index, count, size, start;
    };
    for (const Case c : {Case{21, 30, 8, 20}, Case{29, 30, 8, 22}, Case{22, 30, 8, 22}, Case{5, 4, 8, 0},
                         Case{0, 30, 8, 0}, Case{3, 9, 8, 0}})
        EXPECT_EQ(game::GridListNavigation::PageStart(c.index, c.count, c.size), c.start)
            << c.index << " of " << c.count << " by " << c.size;
}

}  // namespace
