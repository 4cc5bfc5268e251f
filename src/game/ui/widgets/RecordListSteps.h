#pragma once

#include <cstdint>

#include "game/ui/widgets/GridListNavigation.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

// The held-key steps of a record list shown as a column or as a grid of any number of columns, run when the
// list's repeat timer fires; `fresh` is the timer's first step of a press (its shrink still zero), the only
// step that wraps. Each names the key that moved the cursor; the screen picks what a move selects and plays.
class RecordListSteps {
public:
    using Move = GridListNavigation::Move;

    RecordListSteps() = delete;

    // A column: up and down by one, wrapping round the ends on a fresh press and stopping there while held.
    static Move ListStep(MenuCursor& cursor, std::int32_t count, bool fresh,
                         const MenuCursor::OnMoved& onStep);
    // A grid: up and down by a row, from the top (bottom) row on a fresh press to the lowest (top) cell of
    // the same column, held they stop; left and right by one, wrapping on a fresh press; page up and page
    // down (input actions 10 and 11) by the page step within the ends.
    static Move GridStep(MenuCursor& cursor, std::int32_t count, std::int32_t columns, std::int32_t pageStep,
                         bool fresh, const MenuCursor::OnMoved& onStep, const MenuCursor::OnMoved& onPage);
    // The page-up step from `index`: a row, or from the top row the step whose wrap lands on the lowest cell
    // of the column (the final entry when the column has none below).
    static std::int32_t UpStep(std::int32_t index, std::int32_t count, std::int32_t columns);
    // The page-down step: a row, or from the bottom row the step whose wrap lands on the column's top cell.
    static std::int32_t DownStep(std::int32_t index, std::int32_t count, std::int32_t columns);
};

}  // namespace game
