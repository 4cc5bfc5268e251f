#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/controllers/MemberGridController.h"

namespace eng {
class GameObject;
}

namespace game {

class VerticalListScroller;

// The key variant of the member grid: a staggered grid of 22 cells in four rows of 5, 6, 5 and 6 (a cell's
// index counts the cells of the rows above plus its column). Left and Right step the cursor by one (wrapping
// on a fresh press); Up and Down change row keeping the column where the row has it, wrapping round only on a
// fresh press; a cell that is not selectable gives way to the nearest selectable one to its left in the same
// row, and when the row's first cell is not selectable nothing moves. Every move plays sound 2.
class StaggeredGridController : public MemberGridController {
public:
    static constexpr std::int32_t kRowCount = 4;
    static constexpr std::int32_t kCellCount = 22;

    // Set by the owner: whether a cell may take the cursor, and the selection of a cell.
    std::function<bool(std::int32_t)> isCellSelectable;
    std::function<void(std::int32_t)> onSelectCell;

    // 5 cells in even rows, 6 in odd ones.
    static std::int32_t RowLength(std::int32_t row) { return row % 2 == 0 ? 5 : 6; }
    static std::int32_t HighestColumn(std::int32_t row) { return RowLength(row) - 1; }
    // The row holding the index (0 to 3) and the index of that row's first cell.
    static std::int32_t RowOf(std::int32_t index);
    static std::int32_t FirstIndexOfRow(std::int32_t row);

    // The owner's input routine: the repeat rule over Up, Down, Left, Right, PageUp and PageDown, moving by
    // RepeatMove. A count of 0 moves nothing.
    void HandleStaggeredInput(MenuCursor* cursor, std::int32_t count);
    // Hands the screen every cell below `count` with the value and the id of the grid record there (0 past
    // the records); answers the records.
    RecordList SetAllCells(std::int32_t value, std::int32_t count);
    // The browsing state's input: the staggered moves of the menu cursor over the grid records, then the
    // first of Decide, Option2, Cancel and the two sub-actions that is pressed runs its callback.
    void HandleInput();
    // No arrow while the content fits the view; at the bottom only arrow A, at the top only arrow B, in
    // between both (A plays animation key 0, B key 1).
    static void ShowScrollArrows(const VerticalListScroller* scrollView, eng::GameObject* arrowA,
                                 eng::GameObject* arrowB);
    // One repeat tick.
    void RepeatMove(MenuCursor* cursor, std::int32_t count);
    // Row and column from the index, then the owner selects that cell.
    void SelectCell(std::int32_t index);

    std::int32_t row() const { return row_; }
    std::int32_t column() const { return column_; }
    void SetPosition(std::int32_t row, std::int32_t column) {
        row_ = row;
        column_ = column;
    }

    std::string TypeName() const override { return "StaggeredGridController"; }

private:
    bool IsSelectable(std::int32_t index) const { return !isCellSelectable || isCellSelectable(index); }
    void MoveToRow(std::int32_t targetRow);

    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
};

}  // namespace game
