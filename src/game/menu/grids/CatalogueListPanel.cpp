/*
 * Runs a recycled list of entries with one cursor: input moves the cursor, and the row found there
 * becomes the selection. SelectCurrent is where the paths from keys, paging, clicks and rebinding
 * meet; it stores current_, tells the owner, then moves the cursor graphic, colours and arrows.
 * Rows exist only for part of the entries, so a step first checks RowAt and scrolls when the row
 * is absent. Setup must come before SetEntries, because binding a row queues work on tasks_, and
 * that work runs only when UpdateTasks is called.
 */
#include "game/menu/grids/CatalogueListPanel.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueRow.h"
#include "game/menu/grids/GridClickHandlers.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::grids {

namespace {

// True on the frame of the press, where SlotHeld stays true while the key is down. Both give false
// without an InputManager, so Tick then sees no input.
bool SlotPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool SlotHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

// The id a catalogue entry is matched by: its record's first column.
bool SameRecord(const setup::OverrideFlags* a, const setup::OverrideFlags* b) {
    // An entry without a record matches nothing, not even itself.
    return a != nullptr && b != nullptr && a->record != nullptr && b->record != nullptr &&
           a->record->GetInt(0) == b->record->GetInt(0);
}

}  // namespace

void CatalogueListPanel::Setup(setup::CatalogueResources* resources, CursorChange onCursorChange,
                               Decided onDecide) {
    SetupList(resources, std::move(onCursorChange), std::move(onDecide));
    // Without a message table the header shows the raw message key.
    UiExtensions::SetTextSafe(headerLabel.get(),
                              MessageTable::HasInstance()
                                  ? MessageTable::Instance()->GetText(MessageKeys::At(kHeaderKey))
                                  : MessageKeys::At(kHeaderKey));
}

void CatalogueListPanel::SetupList(setup::CatalogueResources* resources, CursorChange onCursorChange,
                                   Decided onDecide) {
    // Checked before any member changes, so a failed call leaves the panel as it was.
    if (resources == nullptr)
        throw eng::NullReferenceException("CatalogueListPanel: Setup was given no resources");
    // BindRow enqueues on this runner without a null check, so it has to exist before the first
    // SetEntries.
    tasks_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    tasks_->Start();
    onCursorChange_ = std::move(onCursorChange);
    onDecide_ = std::move(onDecide);
    rowAsset_ = resources->GetPart(kRowAssetKey);
    cursor_ = MenuCursor::Create(cursorParent.get(), false);
    if (cursor_ && cursorSwitch) {
        cursorSwitch->Bind(cursor_->gameObject());
        // When the switch reports that it is shown, the row under the cursor is brought into view
        // and selected again, which also notifies the owner.
        cursorSwitch->visibilityAction = [this](bool shown) {
            if (shown && cursor_)
                WaitForRow(cursor_->Index(), [this] { OnRowReady(); });
        };
    }
    SetCursorShown(false);
}

// Replaces the list and ends in SelectCurrent, so the owner gets a selection report if the
// cursor's row exists by then. The pointers are copied but not owned: Dispose drops them without
// deleting anything.
void CatalogueListPanel::SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor) {
    // Stored first because the binder reads entries_ and Count() is derived from it.
    entries_ = entries;
    ListViewBinder::Bind<setup::OverrideFlags*>(
        listView.get(), entries_,
        [this](setup::OverrideFlags* const& entry, eng::GameObject* row) { BindRow(entry, row); });
    // Has to precede the scroll and the selection, which both start from the cursor index. Without
    // a reset the old index is kept even if the new list is shorter.
    if (resetCursor && cursor_)
        cursor_->SetIndex(0);
    listView->ScrollToIndex(CursorIndex(), 0);
    if (rules_.showCursorOnEntries)
        SetCursorShown(true);
    SelectCurrent(0, false);
}

std::int32_t CatalogueListPanel::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

setup::OverrideFlags* CatalogueListPanel::GetSelectedEntry() const {
    const std::int32_t index = CursorIndex();
    // A cursor left at 7 after the list shrank to 4 entries gives null here, which Decide answers
    // with the refuse sound.
    return index >= 0 && index < Count() ? entries_[static_cast<std::size_t>(index)] : nullptr;
}

// Moves the cursor only. The owner is not told and current_ stays as it was until SelectCurrent
// runs, for example through SetEntries.
void CatalogueListPanel::FindEntry(const setup::OverrideFlags* entry) {
    if (entry == nullptr || !cursor_)
        return;
    // The loop runs on after a match: with the same id at positions 2 and 5 the cursor ends on 5.
    for (std::int32_t i = 0; i < Count(); ++i)
        if (SameRecord(entries_[static_cast<std::size_t>(i)], entry))
            cursor_->SetIndex(i);
}

// Null is a normal result: the list has no row object for that index at the moment. Callers use it
// to tell whether the cursor can be placed or has to be scrolled to first.
CatalogueRow* CatalogueListPanel::RowAt(std::int32_t index) const {
    eng::GameObject* row = listView ? listView->GetRowById(index) : nullptr;
    return row != nullptr ? row->GetComponent<CatalogueRow>() : nullptr;
}

// Fills a row the list hands over, possibly one that showed another entry before. Its content is
// set at once, while cursor, colours and click action wait for the queued task.
void CatalogueListPanel::BindRow(setup::OverrideFlags* entry, eng::GameObject* rowObject) {
    auto* row = rowObject->GetComponent<CatalogueRow>();
    if (row == nullptr)
        throw eng::NullReferenceException("CatalogueListPanel: a list row carries no CatalogueRow");
    row->entry = entry;
    row->Refresh();
    eng::Ref<eng::GameObject> held(rowObject);
    // Deferred to the end of a frame because RunRowTask looks rows up through the list, which is
    // still handing them out during this call.
    tasks_->Enqueue(CoroutineTask::Create(WaitEndOfFrame([this, held] { RunRowTask(held.get()); })));
}

// The action is taken by value so that it lives in the coroutine across the suspension; a
// reference could be gone by the time it is called.
eng::Routine CatalogueListPanel::WaitEndOfFrame(std::function<void()> action) {
    co_yield eng::WaitForEndOfFrame{};
    action();
}

void CatalogueListPanel::RunRowTask(eng::GameObject* rowObject) {
    // Read before FollowCursor and used as the highlight switch: with the cursor's row absent, the
    // pass only clears highlights and renumbers rows.
    const bool rowExists = RowAt(CursorIndex()) != nullptr;
    // No scrolling here, since binding is itself a result of scrolling and a new scroll could bind
    // rows again.
    FollowCursor(false, 0, false);
    RefreshRowColours(rowExists);
    CatalogueRow* row = rowObject != nullptr ? rowObject->GetComponent<CatalogueRow>() : nullptr;
    if (row != nullptr && row->clickTarget) {
        eng::Ref<CatalogueRow> held(row);
        // Set again for each binding, so a reused row does not keep an older action.
        row->clickTarget->primaryAction = [this, held] { OnRowClicked(held.get()); };
    }
}

// Hands the click to the shared grid handler as a set of callbacks. A row whose entry equals
// current_ counts as open and is decided; another row is selected. While locked_ is set, clicks do
// nothing, which is how the map screen keeps the list still in page mode.
void CatalogueListPanel::OnRowClicked(CatalogueRow* row) {
    if (locked_ || row == nullptr || !cursor_)
        return;
    GridClickHandlers::GridCell cells;
    cells.cursor = cursor_;
    cells.isOpen = [this, row](std::int32_t) { return row->entry == current_; };
    cells.open = [this] { Decide(); };
    cells.scrollIntoView = [this](std::int32_t index, const std::function<void()>& then) {
        WaitForRow(index, then);
    };
    cells.selectAtCursor = [this] { SelectCurrent(0, false); };
    cells.playDecide = [this] { PlaySe(kMoveSound); };
    // clickIndex is the position RefreshRowColours last wrote, so it is current only if that pass
    // ran after the row was bound.
    GridClickHandlers::GridCellClickHandler(std::move(cells))(row->clickIndex);
}

// Side 0 lets FollowCursor ask the list whether the row is out of view; 1 and 2 force a scroll to
// one or the other alignment.
void CatalogueListPanel::SelectCurrent(std::int32_t side, bool force) {
    CatalogueRow* row = RowAt(CursorIndex());
    // With no row at the cursor nothing changes: current_ keeps the previous entry and the owner
    // hears nothing.
    if (row == nullptr)
        return;
    current_ = row->entry;
    if (onCursorChange_)
        onCursorChange_(rules_.reportIndex ? CursorIndex() : 0, row->entry);
    FollowCursor(true, side, force);
    RefreshRowColours(true);
}

// Puts the cursor graphic on the row at the cursor index, or hides it when that row does not
// exist, then optionally scrolls and updates the arrows.
void CatalogueListPanel::FollowCursor(bool scroll, std::int32_t side, bool force) {
    if (!cursor_ || entries_.empty())
        return;
    const std::int32_t index = cursor_->Index();
    // An index past the end, such as 7 in a list of 4, is ignored unless the caller forces it.
    if (index >= Count() && !force)
        return;
    eng::GameObject* rowObject = listView->GetRowById(index);
    CatalogueRow* row = rowObject != nullptr ? rowObject->GetComponent<CatalogueRow>() : nullptr;
    if (row != nullptr) {
        SetCursorShown(true);
        // The row's own anchor is preferred; without one the cursor follows the whole row object.
        cursor_->Follow(row->cursorAnchor ? row->cursorAnchor.get() : rowObject);
    } else {
        SetCursorShown(false);
    }
    if (scroll) {
        // Any side other than 1 or 2 means no scroll is needed.
        if (side == 0)
            side = listView->GetOutOfViewSide(rowObject);
        if (side == 1)
            listView->ScrollToIndex(index, 0);
        else if (side == 2)
            listView->ScrollToIndex(index, force ? 0 : 2);
    }
    UpdateScrollArrows();
}

// Walks the whole list, clearing highlights first so that at most the cursor's row ends up lit. It
// also renumbers clickIndex, which reused rows need because their position changes.
void CatalogueListPanel::RefreshRowColours(bool highlightCurrent) {
    for (std::int32_t i = 0; i < Count(); ++i) {
        if (CatalogueRow* row = RowAt(i)) {
            row->SetHighlight(false);
            row->clickIndex = i;
        }
    }
    if (highlightCurrent)
        if (CatalogueRow* row = RowAt(CursorIndex()))
            row->SetHighlight(true);
}

// A fresh direction press resets the timer and sets the start delay to zero so that it acts at
// once. Slots 1, 13 and 14 only drop the delay: HandleInput reads them as presses, and a later
// firing would miss them.
void CatalogueListPanel::Tick() {
    float start = RepeatTimer::kStartInterval;
    if (SlotPressed(5) || SlotPressed(6) || SlotPressed(7) || SlotPressed(8)) {
        timer_.Reset();
        start = 0.0f;
    } else if (SlotPressed(1) || SlotPressed(14) || SlotPressed(13)) {
        start = 0.0f;
    }
    timer_.Tick([this] { HandleInput(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    ScrollByWheel();
}

void CatalogueListPanel::ScrollByWheel() {
    eng::ScrollRect* scroll = listView ? listView->scrollRect.get() : nullptr;
    if (scroll == nullptr)
        return;
    if (rules_.wheelOnlyWhileMoving) {
        const float position = scroll->verticalNormalizedPosition();
        // previousPosition_ changes only when the threshold is passed, so slow movement adds up:
        // from 0.5, a move to 0.5004 is ignored, but 0.5008 then counts as 0.0008.
        if (std::fabs(position - previousPosition_) <= kMoveThreshold)
            return;
        previousPosition_ = position;
    }
    // The list scrolls vertically: the wheel moves its vertical position.
    WheelScroller::ScrollByWheelVertical(scroll, 0.0f);
}

// The first matching slot wins, so holding 5 and 6 together moves back. Directions test the held
// state to allow repeats; paging and decide test the press and act once.
void CatalogueListPanel::HandleInput() {
    if (!cursor_)
        return;
    // Only the firing on the frame of a fresh press (the timer was just reset) wraps at the ends.
    const bool wrap = timer_.shrink() == 0.0f;
    const auto stepped = [this](std::int32_t) { OnCursorStepped(); };
    // A page jump skips the RowAt test in OnCursorStepped and ends in SelectCurrent(1, false),
    // which scrolls the row to the top even if it was already visible.
    const auto paged = [this](std::int32_t) { WaitForRow(cursor_->Index(), [this] { OnRowReady(); }); };
    if (SlotHeld(5)) {
        cursor_->Prev(stepped, Count(), wrap);
        PlaySe(kMoveSound);
    } else if (SlotHeld(6)) {
        cursor_->Next(stepped, Count(), wrap);
        PlaySe(kMoveSound);
    } else if (SlotPressed(13)) {
        cursor_->PageUp(paged, Count(), kPageStep, true, false);
        PlaySe(kMoveSound);
    } else if (SlotPressed(14)) {
        cursor_->PageDown(paged, Count(), kPageStep, true, false);
        // In the map screen slot 2 cancels and slot 3 is the page decide, so ignoring decide when
        // they are pressed together keeps one frame from producing two results.
        PlaySe(kMoveSound);
    } else if (SlotPressed(1) && !SlotPressed(2) && !(rules_.thirdButtonBlocksDecide && SlotPressed(3))) {
        Decide();
    }
}

void CatalogueListPanel::OnCursorStepped() {
    if (RowAt(CursorIndex()) != nullptr)
        SelectCurrent(0, false);
    else
        WaitForRow(CursorIndex(), [this] { OnRowReady(); });
}

// Despite the name nothing is awaited: then runs before this returns, whether or not the scroll
// produced the row. OnRowReady copes with that because SelectCurrent ignores an absent row.
void CatalogueListPanel::WaitForRow(std::int32_t index, const std::function<void()>& then) {
    if (RowAt(index) == nullptr)
        listView->ScrollToIndex(index, 0);
    then();
}

void CatalogueListPanel::Decide() {
    // Taken from the cursor index, not from current_, which may lag behind while the cursor's row
    // is absent.
    setup::OverrideFlags* entry = GetSelectedEntry();
    if (entry != nullptr && entry->GetFlagA()) {
        if (onDecide_)
            onDecide_(entry);
        PlaySe(kMoveSound);
    } else {
        PlaySe(kRefuseSound);
    }
}

void CatalogueListPanel::UpdateScrollArrows() {
    // The empty list is caught here, before the division by Count().
    if (!listView->IsContentLargerThanViewport() || Count() == 0) {
        UiViewUtil::HideObject(upArrow.get());
        UiViewUtil::HideObject(downArrow.get());
        return;
    }
    // The bottom zone is one entry's share of the range: with 20 entries it is 0.05, so a position
    // of 0.03 hides the down arrow, 0.5 shows both and 1.0 hides the up arrow.
    const float threshold = 1.0f / static_cast<float>(Count());
    // The vertical position is 1 at the top and 0 at the bottom.
    const float position = listView->scrollRect ? listView->scrollRect->verticalNormalizedPosition() : 1.0f;
    bool up = true;
    bool down = true;
    if (position <= threshold)
        down = false;
    else if (position >= rules_.topPosition)
        up = false;
    UiViewUtil::ShowKeyedArrow(upArrow.get(), up, 0);
    UiViewUtil::ShowKeyedArrow(downArrow.get(), down, 1);
}

// Changes only the look; visibility is SetCursorShown's job.
void CatalogueListPanel::SetCursorActive(bool active) {
    if (cursor_)
        cursor_->SetDimmed(!active);
}

void CatalogueListPanel::SetCursorShown(bool shown) {
    if (cursor_)
        cursor_->gameObject()->SetActive(shown);
}

void CatalogueListPanel::UpdateTasks() {
    if (tasks_)
        tasks_->Update();
}

// Can run twice, as when the owner disposes the panel and OnDestroy follows. The callbacks are
// dropped and queued row tasks go with the runner, so SetEntries needs a new Setup first.
void CatalogueListPanel::Dispose() {
    rowAsset_ = nullptr;
    timer_.Reset();
    entries_.clear();
    onCursorChange_ = nullptr;
    onDecide_ = nullptr;
    current_ = nullptr;
    if (tasks_) {
        tasks_->Dispose();
        tasks_.reset();
    }
}

void CatalogueListPanel::OnDestroy() {
    Dispose();
}

void CatalogueListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::grids
