#include "game/menu/controllers/StaggeredGridController.h"

#include <algorithm>

#include "game/system/input/InputAction.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
void PlayMove() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
}
}  // namespace

std::int32_t StaggeredGridController::RowOf(std::int32_t index) {
    std::int32_t row = 0;
    std::int32_t sum = 0;
    while (row < kRowCount - 1 && sum + RowLength(row) <= index) {
        sum += RowLength(row);
        ++row;
    }
    return row;
}

std::int32_t StaggeredGridController::FirstIndexOfRow(std::int32_t row) {
    std::int32_t first = 0;
    for (std::int32_t r = 0; r < row; ++r)
        first += RowLength(r);
    return first;
}

void StaggeredGridController::HandleStaggeredInput(MenuCursor* cursor, std::int32_t count) {
    TickRepeat({&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right,
                &InputAction::PageUp, &InputAction::PageDown},
               [&] { RepeatMove(cursor, count); });
}

void StaggeredGridController::RepeatMove(MenuCursor* cursor, std::int32_t count) {
    if (count <= 0)
        return;
    const bool fresh = IsFreshPress();
    const auto select = [this](std::int32_t index) { SelectCell(index); };
    const std::int32_t lastRow = RowOf(count - 1);
    if (Held(InputAction::Left)) {
        if (cursor != nullptr)
            cursor->Prev(select, count, fresh);
        PlayMove();
    } else if (Held(InputAction::Right)) {
        if (cursor != nullptr)
            cursor->Next(select, count, fresh);
        PlayMove();
    } else if (Held(InputAction::Up)) {
        PlayMove();
        std::int32_t target = row_ - 1;
        if (target < 0)
            target = fresh ? lastRow : 0;
        MoveToRow(target);
    } else if (Held(InputAction::Down)) {
        PlayMove();
        std::int32_t target = row_ + 1;
        if (target > lastRow)
            target = fresh ? 0 : lastRow;
        MoveToRow(target);
    }
}

void StaggeredGridController::MoveToRow(std::int32_t targetRow) {
    const std::int32_t targetColumn = std::min(column_, HighestColumn(targetRow));
    const std::int32_t first = FirstIndexOfRow(targetRow);
    const std::int32_t cell = first + targetColumn;
    if (IsSelectable(cell)) {
        column_ = targetColumn;
        row_ = targetRow;
        if (onSelectCell)
            onSelectCell(cell);
        return;
    }
    if (!IsSelectable(first))
        return;
    for (std::int32_t index = cell - 1; index >= first; --index)
        if (IsSelectable(index)) {
            if (onSelectCell)
                onSelectCell(index);
            row_ = RowOf(index);
            column_ = index - FirstIndexOfRow(row_);
            return;
        }
}

void StaggeredGridController::SelectCell(std::int32_t index) {
    row_ = RowOf(index);
    column_ = index - FirstIndexOfRow(row_);
    if (onSelectCell)
        onSelectCell(FirstIndexOfRow(row_) + column_);
}

}  // namespace game
