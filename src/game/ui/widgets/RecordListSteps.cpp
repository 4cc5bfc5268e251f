/*
 * Turns the held direction keys into at most one cursor move per call and reports which key caused
 * it. The grid's vertical moves are page moves whose size UpStep and DownStep choose, so that a
 * wrap stays in the same column.
 */
#include "game/ui/widgets/RecordListSteps.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
bool RecordStepHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

RecordListSteps::Move RecordListSteps::ListStep(MenuCursor& cursor, std::int32_t count, bool fresh,
                                                const MenuCursor::OnMoved& onStep) {
    if (count <= 0)
        return Move::None;
    // The first held key in the order of these tests wins, so Up beats Down when both are held.
    if (RecordStepHeld(InputAction::Up)) {
        cursor.Prev(onStep, count, fresh);
        return Move::Up;
    }
    if (RecordStepHeld(InputAction::Down)) {
        cursor.Next(onStep, count, fresh);
        return Move::Down;
    }
    return Move::None;
}

RecordListSteps::Move RecordListSteps::GridStep(MenuCursor& cursor, std::int32_t count, std::int32_t columns,
                                                std::int32_t pageStep, bool fresh,
                                                const MenuCursor::OnMoved& onStep,
                                                const MenuCursor::OnMoved& onPage) {
    if (count <= 0)
        return Move::None;
    // Read before the cursor moves, since both row steps are worked out from the starting cell.
    const std::int32_t index = cursor.Index();
    if (RecordStepHeld(InputAction::Up)) {
        cursor.PageUp(onStep, count, UpStep(index, count, columns), false, fresh);
        return Move::Up;
    }
    if (RecordStepHeld(InputAction::Down)) {
        cursor.PageDown(onStep, count, DownStep(index, count, columns), false, fresh);
        return Move::Down;
    }
    if (RecordStepHeld(InputAction::Left)) {
        cursor.Prev(onStep, count, fresh);
        return Move::Left;
    }
    if (RecordStepHeld(InputAction::Right)) {
        cursor.Next(onStep, count, fresh);
        return Move::Right;
    }
    if (RecordStepHeld(InputAction::PageUp)) {
        // The last argument is false where the other moves pass `fresh`, so a page move does not
        // wrap even on a new press.
        cursor.PageUp(onPage, count, pageStep, true, false);
        return Move::PageUp;
    }
    if (RecordStepHeld(InputAction::PageDown)) {
        cursor.PageDown(onPage, count, pageStep, true, false);
        return Move::PageDown;
    }
    return Move::None;
}

std::int32_t RecordListSteps::UpStep(std::int32_t index, std::int32_t count, std::int32_t columns) {
    if (columns <= 0 || index >= columns)
        return columns;
    const std::int32_t column = index % columns;
    // Looks upwards from the end for the lowest cell of the column. With 10 entries in 4 columns,
    // index 2 finds 6 and steps 10 - 6 + 2 = 6, and 2 - 6 wraps from -4 to 6.
    for (std::int32_t last = count - 1; last > index; --last)
        if (last % columns == column)
            // The final entry itself lies in the column: a step of index + 1 lands on it.
            return last == count - 1 ? index + 1 : count - last + index;
    return index + 1;
}

std::int32_t RecordListSteps::DownStep(std::int32_t index, std::int32_t count, std::int32_t columns) {
    if (columns <= 0)
        return columns;
    // True for any cell with nothing below it, even outside the last row. With 10 entries in 4
    // columns, index 6 steps 10 + 2 - 6 = 6 to 12, which wraps to 2.
    if (index + columns >= count)
        return count + index % columns - index;
    return columns;
}

}  // namespace game
