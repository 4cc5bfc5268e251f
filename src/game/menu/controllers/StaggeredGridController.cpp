/*
 * Moves a selection through rows of unequal length and runs the owner's callbacks for it.
 * HandleInput passes through HandleStaggeredInput to RepeatMove, which sends Left and Right
 * through the menu cursor to SelectCell, and Up and Down to MoveToRow. Both ends keep row_ and
 * column_ and report a flat cell index through onSelectCell. An owner that places the selection
 * itself must call SetPosition, or the next vertical move starts from the old row.
 */
#include "game/menu/controllers/StaggeredGridController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
void PlayMove() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
}

// Within this of an end the scroll counts as there.
constexpr float kArrowTolerance = 0.0001f;

void ShowArrow(eng::GameObject* arrow, std::int32_t key) {
    if (arrow == nullptr)
        return;
    UiExtensions::SetObjectActive(arrow, true);
    if (auto* animator = arrow->GetComponent<eng::Animator>())
        UiViewUtil::PlayKeyedAnimation(animator, key);
}
}  // namespace

// Skips whole rows while the index lies beyond them. Index 11 passes row 0 (5 cells) and row 1 (11
// in total) and stops in row 2, whose first index is 11. Negative indices give row 0, and those
// past the grid give row 3.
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

MemberGridController::RecordList StaggeredGridController::SetAllCells(std::int32_t value,
                                                                      std::int32_t count) {
    return FillCells(value, count);
}

void StaggeredGridController::HandleInput() {
    MenuCursor* menuCursor = cursor();
    HandleStaggeredInput(menuCursor, static_cast<std::int32_t>(GetGridRecords().size()));
    // Read after the move, so Decide reports the cursor's index as the move left it, or 0 without
    // a cursor. Only one branch runs: a pressed Decide holds back the later actions even when
    // onDecide is not set.
    if (Pressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(menuCursor != nullptr ? menuCursor->Index() : 0);
    } else if (Pressed(InputAction::Option2)) {
        if (onOption2)
            onOption2();
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
    } else if (Pressed(InputAction::SubAction1)) {
        if (onExtraFirst)
            onExtraFirst();
    } else if (Pressed(InputAction::SubAction2)) {
        if (onExtraSecond)
            onExtraSecond();
    }
}

void StaggeredGridController::ShowScrollArrows(const VerticalListScroller* scrollView,
                                               eng::GameObject* arrowA, eng::GameObject* arrowB) {
    const eng::ScrollRect* scroll = scrollView != nullptr ? scrollView->scrollRect.get() : nullptr;
    if (scroll == nullptr || !scrollView->IsContentLargerThanViewport()) {
        UiExtensions::SetObjectActive(arrowA, false);
        UiExtensions::SetObjectActive(arrowB, false);
        return;
    }
    const float y = scroll->verticalNormalizedPosition();
    // Position 0 is the bottom and 1 the top. A value of 0.00005 counts as the bottom, 0.5 shows
    // both arrows.
    if (y <= kArrowTolerance) {
        ShowArrow(arrowA, 0);
        UiExtensions::SetObjectActive(arrowB, false);
        return;
    }
    if (y >= 1.0f - kArrowTolerance)
        UiExtensions::SetObjectActive(arrowA, false);
    else
        ShowArrow(arrowA, 0);
    ShowArrow(arrowB, 1);
}

void StaggeredGridController::RepeatMove(MenuCursor* cursor, std::int32_t count) {
    if (count <= 0)
        return;
    const bool fresh = IsFreshPress();
    const auto select = [this](std::int32_t index) { SelectCell(index); };
    // The last row follows from the count: 13 cells end in row 2. From row 0 a fresh Up goes to
    // row 2, while a held one targets row 0 again and so stops at the edge.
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
    // Going from row 1, column 5 to row 2 cuts the column to 4 and gives cell 11 + 4 = 15. The
    // shorter column is then kept, so going back up lands on column 4.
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
    // The count is not known here, so isCellSelectable must refuse places past the end. With 13
    // cells and column 4 in row 2, cell 15 is refused, then 14 and 13, and 12 is taken. The first
    // cell was found selectable above, which gives the search a stop. The callback should use its
    // index argument, as row_ and column_ change only after it.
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
