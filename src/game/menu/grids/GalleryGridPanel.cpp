/*
 * Runs a two-column picture grid on a list view in which a cell may have no row, so callers of
 * RowAt must handle null. Setup comes first and builds items, cursor and binding. From then on
 * Frame drives the work: it ticks the repeat timer, whose callback HandleInput moves the cursor or
 * decides. A move ends in SelectCurrent, either directly or after WaitForRow has scrolled the row
 * in, and that updates the current item, the cursor and the colours. Binding a row only raises a
 * flag, which Frame settles last.
 */
#include "game/menu/grids/GalleryGridPanel.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/grids/GalleryGridRow.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
// Needs a live InputManager, which Frame checks before any call leads here.
bool GridPressed(int slot) {
    return InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool GridHeld(int slot) {
    return InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

}  // namespace

void GalleryGridPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Items keep table order, so an item's position is its cell index. Without a message table the
// name is the raw key, and an empty key gives an empty name without a lookup. Without master data
// or the table the result is empty.
std::vector<GalleryItem> GalleryGridPanel::BuildItems() {
    std::vector<GalleryItem> items;
    if (!MasterData::HasInstance())
        return items;
    const auto* records = MasterData::Instance()->GetAll<RecentAssetCache::PictureRecord>();
    if (records == nullptr)
        return items;
    for (const RecentAssetCache::PictureRecord& record : *records) {
        GalleryItem item;
        item.id = record.GetId();
        item.name = MessageTable::HasInstance() && !record.GetString2().empty()
                        ? MessageTable::Instance()->Get(record.GetString2(), true)
                        : record.GetString2();
        items.push_back(std::move(item));
    }
    return items;
}

// The step is counted backwards and is meant to wrap at count. With 5 cells, cell 0 gives 1 and
// lands on 4, while cell 1 gives 3 and lands on 3. With 6 cells both give 2, landing on 4 and 5.
std::int32_t GalleryGridPanel::UpStep(std::int32_t index, std::int32_t count) {
    if (index >= kColumns)
        return kColumns;
    // From the top row: to the same column of the lowest row that has it.
    return index + 1 + (index % 2 != (count - 1) % 2 ? 1 : 0);
}

std::int32_t GalleryGridPanel::DownStep(std::int32_t index, std::int32_t count) {
    if (index + kColumns < count)
        return kColumns;
    // From column 0 of the lowest row the step reaches exactly count, which wraps to cell 0: cell
    // 4 of 5 gives 1.
    if (index % 2 == 0)
        return count - index;
    // An odd last cell means the lowest row is full, so two further wraps to cell 1: from cell 5
    // of 6, 5 + 2 = 7 and 7 - 6 = 1.
    if (index == count - 1)
        return kColumns;
    // The final cell sits alone in column 0 of the lowest row: the odd cell above it moves down to it.
    return count - 1 - index;
}

void GalleryGridPanel::Setup() {
    items_ = BuildItems();
    cursor_ = MenuCursor::Create(cursorParent.get(), false);
    if (cursor_) {
        cursor_->SetIndex(0);
        cursor_->SetGraphicActive(true);
    }
    if (listView)
        ListViewBinder::Bind<GalleryItem>(
            listView.get(), items_,
            [this](const GalleryItem& item, eng::GameObject* row) { BindRow(item, row); });
}

// Binds the existing items again without reading the picture table a second time.
void GalleryGridPanel::RefreshList() {
    if (listView)
        ListViewBinder::Bind<GalleryItem>(
            listView.get(), items_,
            [this](const GalleryItem& item, eng::GameObject* row) { BindRow(item, row); });
}

void GalleryGridPanel::SetCursorImageVisible(bool visible) {
    if (cursor_)
        cursor_->SetGraphicActive(visible);
}

// Without a cursor the answer is 0, so Decide then acts on the first cell.
std::int32_t GalleryGridPanel::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void GalleryGridPanel::RestoreSelection() {
    if (!cursor_)
        return;
    // Decide stores a record id and it is used here as a cell index, so the ids must run 0, 1, 2
    // and on in table order.
    cursor_->SetIndex(RecentAssetCache::Instance().currentIndex);
    if (listView && listView->GetRowById(CursorIndex()) == nullptr)
        listView->ScrollToIndex(CursorIndex(), 0);
    // Does nothing if the row is still not there after the scroll.
    SelectCurrent(0);
}

void GalleryGridPanel::BindRow(const GalleryItem& item, eng::GameObject* row) {
    if (auto* cell = row != nullptr ? row->GetComponent<GalleryGridRow>() : nullptr)
        cell->SetItem(item);
    // The cursor and the colours follow once the frame's rows are all placed.
    rowTaskPending_ = true;
}

void GalleryGridPanel::RunRowTask() {
    // Cleared before the refresh, so a row bound while it runs can still ask for another one.
    rowTaskPending_ = false;
    GridClickHandlers::GridCellRefresh(Cells())();
}

// The callbacks capture this and must not be called after the panel has gone.
GridClickHandlers::GridCell GalleryGridPanel::Cells() {
    GridClickHandlers::GridCell cells;
    cells.cursor = cursor_;
    cells.rowExists = [this](std::int32_t index) { return RowAt(index) != nullptr; };
    cells.updateView = [this](bool rowExists) {
        if (!cursor_)
            return;
        if (rowExists)
            FollowCursor(false, 0);
        RefreshRowColours(rowExists);
    };
    cells.installClicks = [this] {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (GalleryGridRow* row = RowAt(static_cast<std::int32_t>(i))) {
                // A row can be reused for another cell, so its index is written each time, while
                // the click handler is installed once and reads the index from the click target.
                row->clickTarget.SetIntValue(static_cast<std::int32_t>(i));
                if (!row->clickTarget.onClick)
                    row->clickTarget.onClick = GridClickHandlers::GridCellClickHandler(Cells());
            }
    };
    cells.isOpen = [this](std::int32_t index) {
        const GalleryGridRow* row = RowAt(index);
        return row != nullptr && row->item().id == current_.id;
    };
    cells.open = [this] { Decide(); };
    cells.scrollIntoView = [this](std::int32_t index, std::function<void()> then) {
        StartCoroutine(WaitForRow(index, std::move(then)));
    };
    cells.selectAtCursor = [this] { SelectCurrent(0); };
    cells.playDecide = [this] { PlaySe(CommonSe::Confirm); };
    return cells;
}

GalleryGridRow* GalleryGridPanel::RowAt(std::int32_t index) const {
    if (!listView)
        return nullptr;
    eng::GameObject* row = listView->GetRowById(index);
    return eng::Alive(row) ? row->GetComponent<GalleryGridRow>() : nullptr;
}

// Without a built row nothing changes: the previous current item and colours stay, as does a
// cursor hidden by StartWaitForRow.
void GalleryGridPanel::SelectCurrent(std::int32_t side) {
    if (!cursor_ || !listView)
        return;
    GalleryGridRow* row = RowAt(CursorIndex());
    if (row == nullptr)
        return;
    current_ = row->item();
    FollowCursor(true, side);
    RefreshRowColours(true);
}

// The cursor graphic shows only while its cell has a row to stand on. A side of 0 asks the list
// view where the row lies, 1 and 2 scroll to the cell with different alignments, and any other
// value leaves the list where it is.
void GalleryGridPanel::FollowCursor(bool scroll, std::int32_t side) {
    if (!cursor_)
        return;
    GalleryGridRow* row = RowAt(CursorIndex());
    cursor_->SetGraphicActive(row != nullptr);
    if (row != nullptr && row->cursorAnchor)
        cursor_->Follow(row->cursorAnchor.get());
    if (!scroll || !listView)
        return;
    if (side == 0 && row != nullptr)
        side = listView->GetRowVisibility(row->gameObject());
    if (side == 1)
        listView->ScrollToIndex(CursorIndex(), 0);
    else if (side == 2)
        listView->ScrollToIndex(CursorIndex(), 2);
}

void GalleryGridPanel::RefreshRowColours(bool highlightCurrent) {
    // Everything is reset first, so at most one item is selected afterwards even if the cursor
    // jumped. Cells without a row still get their flag cleared.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i].selected = false;
        if (GalleryGridRow* row = RowAt(static_cast<std::int32_t>(i))) {
            row->SetHighlight(false);
            row->clickTarget.SetIntValue(static_cast<std::int32_t>(i));
        }
    }
    const std::int32_t index = CursorIndex();
    if (!highlightCurrent || index < 0 || index >= static_cast<std::int32_t>(items_.size()))
        return;
    items_[static_cast<std::size_t>(index)].selected = true;
    if (GalleryGridRow* row = RowAt(index))
        row->SetHighlight(true);
}

// Input waits for the reveal, but the arrows and the pending row refresh run regardless. The
// refresh comes last so that it also covers rows bound by this frame's input or wheel scrolling.
void GalleryGridPanel::Frame() {
    if (InputManager::HasInstance() && UiFader::HasInstance() && UiFader::Instance()->IsRevealedAfterFade()) {
        float start = RepeatTimer::kStartInterval;
        if (GridPressed(5) || GridPressed(6) || GridPressed(7) || GridPressed(8)) {
            // A new direction press restarts the repeat sequence and uses a start interval of 0,
            // so it need not wait out the normal first delay.
            timer_.Reset();
            start = 0.0f;
        } else if (GridPressed(1) || GridPressed(2) || GridPressed(13) || GridPressed(14)) {
            // These keys also get a start interval of 0, but leave the repeat sequence as it is.
            start = 0.0f;
        }
        timer_.Tick([this] { HandleInput(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
        WheelScroller::ScrollByWheelVertical(listView ? listView->scrollRect.get() : nullptr, 0.0f);
    }
    UpdateScrollArrows();
    if (rowTaskPending_)
        RunRowTask();
}

void GalleryGridPanel::HandleInput() {
    const auto count = static_cast<std::int32_t>(items_.size());
    const std::int32_t index = CursorIndex();
    // A fresh press wraps; the timer's repeats do not.
    const bool wrap = timer_.shrink() == 0.0f;
    const auto stepped = [this](std::int32_t) { OnCursorStepped(); };
    // A page jump always goes through the waiting path, whereas a single step does so only when
    // its row is missing.
    const auto paged = [this](std::int32_t) { StartWaitForRow(1); };
    bool moved = cursor_ != nullptr;
    if (!moved) {
        // Without a cursor only decide and cancel act.
    } else if (GridHeld(5))
        cursor_->PageUp(stepped, count, UpStep(index, count), false, wrap);
    else if (GridHeld(6))
        cursor_->PageDown(stepped, count, DownStep(index, count), false, wrap);
    else if (GridHeld(7))
        cursor_->Prev(stepped, count, false);
    else if (GridHeld(8))
        cursor_->Next(stepped, count, false);
    else if (GridPressed(14))
        cursor_->PageDown(paged, count, kPageStep, true, false);
    else if (GridPressed(13))
        cursor_->PageUp(paged, count, kPageStep, true, false);
    else
        moved = false;
    if (moved) {
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (GridPressed(1)) {
        Decide();
    } else if (GridPressed(2)) {
        PlaySe(CommonSe::Cancel);
        if (cancelled)
            cancelled();
    }
}

// A built row is selected at once and scrolled only as its visibility requires; a missing one has
// to be brought in first.
void GalleryGridPanel::OnCursorStepped() {
    if (RowAt(CursorIndex()) != nullptr) {
        SelectCurrent(0);
        return;
    }
    StartWaitForRow(1);
}

void GalleryGridPanel::StartWaitForRow(std::int32_t side) {
    // Hidden so that the cursor does not stay on the old cell during the wait; FollowCursor shows
    // it again once the row exists.
    if (cursor_)
        cursor_->SetGraphicActive(false);
    StartCoroutine(WaitForRow(CursorIndex(), [this, side] { SelectCurrent(side); }));
}

// There is no wait when the row already exists. Otherwise the callback runs after one yield
// whether or not the row has appeared, so it must cope with a missing row.
eng::Routine GalleryGridPanel::WaitForRow(std::int32_t index, std::function<void()> then) {
    const eng::Ref<GalleryGridPanel> self(this);
    if (RowAt(index) == nullptr) {
        if (listView)
            listView->ScrollToIndex(index, 0);
        co_yield nullptr;
    }
    if (self && then)
        then();
}

void GalleryGridPanel::Decide() {
    const std::int32_t index = CursorIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(items_.size())) {
        // Nothing stands under the cursor of an empty grid.
        PlaySe(CommonSe::Cursor);
        return;
    }
    PlaySe(CommonSe::Confirm);
    // Stored before the callback, because whatever the callback opens takes the picture from the
    // cache.
    RecentAssetCache::Instance().currentIndex = items_[static_cast<std::size_t>(index)].id;
    if (decided)
        decided();
}

void GalleryGridPanel::UpdateScrollArrows() {
    eng::ScrollRect* scroll = listView ? listView->scrollRect.get() : nullptr;
    // When all the content fits there is nothing to scroll to, so both arrows are hidden whatever
    // the position.
    if (scroll == nullptr || scroll->HiddenHeight() <= 0.0f) {
        UiViewUtil::ShowKeyedArrow(upArrow.get(), false, 0);
        UiViewUtil::ShowKeyedArrow(downArrow.get(), false, 1);
        return;
    }
    const float position = scroll->verticalNormalizedPosition();
    // 1 is the top: the up arrow shows once the list has scrolled off the top, the down arrow until the
    // bottom.
    UiViewUtil::ShowKeyedArrow(upArrow.get(), position < 0.99f, 0);
    UiViewUtil::ShowKeyedArrow(downArrow.get(), position > 0.01f, 1);
}

}  // namespace game
