/*
 * Keeps a list view, a cursor and a set of borrowed entries in step. Setup comes first, since it
 * makes the cursor and the task runner the rest relies on; SetEntries then fills the rows and
 * selects one. A selection, from a click or from SetEntries, goes through SelectRow, which moves
 * the cursor, tells the owner and repaints the highlight. Filling a row also queues a task that
 * ends in RefreshCursor, which records the index a later click is compared with.
 */
#include "game/menu/save/CatalogueList.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

CatalogueList::CatalogueList() = default;
CatalogueList::~CatalogueList() = default;

namespace {

std::string ListCaption(std::int32_t entry) {
    const std::string key = MessageKeys::At(entry);
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(key) : key;
}

bool IsRegistered(const setup::OverrideFlags* entry) {
    return entry != nullptr && entry->GetFlagA();
}

}  // namespace

// Each call adds a listener to the decide button and removes none, so a second call would make one
// press decide twice.
void CatalogueList::Setup(setup::CatalogueResources* resources, IndexChanged onIndexChanged,
                          Decided onDecide) {
    tasks_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    tasks_->Start();
    onIndexChanged_ = std::move(onIndexChanged);
    onDecide_ = std::move(onDecide);
    rowPrefab_ = resources != nullptr ? resources->GetPart(kRowAssetKey) : nullptr;
    cursor_ = MenuCursor::Create(cursorParent.get(), false);
    ShowCursor(false);
    if (decideButton)
        decideButton->onClick.AddListener([this] { Decide(); });
    UiExtensions::SetTextSafe(caption.get(), ListCaption(kCaptionKey));
    UiExtensions::SetTextSafe(subCaption.get(), ListCaption(kSubCaptionKey));
}

// Without a cursor this is 0, so GetSelected then yields the first entry, if there is one.
std::int32_t CatalogueList::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void CatalogueList::ShowCursor(bool shown) {
    if (cursor_)
        cursor_->gameObject()->SetActive(shown);
}

CatalogueRow* CatalogueList::RowAt(std::int32_t index) const {
    eng::GameObject* row = scroll ? scroll->GetRowById(index) : nullptr;
    return row != nullptr ? row->GetComponent<CatalogueRow>() : nullptr;
}

// The pointers are copied, not the entries, so the entries must stay alive while the list or its
// rows hold them.
void CatalogueList::SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor) {
    entries_ = entries;
    if (!scroll)
        return;
    ListViewBinder::Bind<setup::OverrideFlags*>(
        scroll.get(), entries_,
        [this](setup::OverrideFlags* const& entry, eng::GameObject* row) { BindRow(entry, row); });
    // The index is reset before the scroll and the row lookup below, as both read it. With no
    // reset the old index stays, even past the end of a shorter list.
    if (resetCursor && cursor_)
        cursor_->SetIndex(0);
    scroll->ScrollToIndex(CursorIndex(), 0);
    if (CatalogueRow* row = RowAt(CursorIndex())) {
        ShowCursor(true);
        // This also calls onIndexChanged_, so the owner hears of the selection without a click.
        SelectRow(row, 0, false);
    }
}

void CatalogueList::BindRow(setup::OverrideFlags* entry, eng::GameObject* rowObject) {
    auto* row = rowObject != nullptr ? rowObject->GetComponent<CatalogueRow>() : nullptr;
    if (row == nullptr)
        return;
    row->entry = entry;
    row->Refresh();
    row->SetClickHandler([this](CatalogueRow* clicked) { OnRowClicked(clicked); });
    // One task is queued per filled row, so filling ten rows queues ten refreshes. With no runner,
    // before Setup or after Dispose, the row is still filled.
    if (tasks_)
        tasks_->Enqueue(CoroutineTask::Create(CreateRefreshTask()));
}

eng::Routine CatalogueList::CreateRefreshTask() {
    co_yield nullptr;
    RefreshCursor();
}

setup::OverrideFlags* CatalogueList::GetSelected() const {
    const std::int32_t index = CursorIndex();
    return index >= 0 && index < static_cast<std::int32_t>(entries_.size())
               ? entries_[static_cast<std::size_t>(index)]
               : nullptr;
}

void CatalogueList::Decide() {
    setup::OverrideFlags* entry = GetSelected();
    if (IsRegistered(entry)) {
        if (onDecide_)
            onDecide_(entry);
        PlaySe(kMoveSound);
    } else {
        PlaySe(kRefuseSound);
    }
}

void CatalogueList::OnRowClicked(CatalogueRow* row) {
    if (row == nullptr)
        return;
    ShowCursor(true);
    SelectRow(row, 0, false);
    // SelectRow has already moved the cursor, and recordedIndex_ changes in RefreshCursor, not
    // here. With 2 recorded, a click on row 2 decides, while one on row 5 moves the cursor and
    // plays a sound.
    if (CursorIndex() == recordedIndex_)
        Decide();
    else
        PlaySe(IsRegistered(row->entry) ? kMoveSound : kRefuseSound);
}

void CatalogueList::SelectRow(CatalogueRow* row, std::int32_t side, bool force) {
    if (row == nullptr || !cursor_)
        return;
    // The first entry with the row's number; 0 when none has it.
    std::int32_t index = 0;
    // Matching is by number, not by pointer, so of two entries sharing a number the earlier one
    // takes the cursor, whichever row was clicked.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const setup::OverrideFlags* entry = entries_[i];
        if (entry != nullptr && row->entry != nullptr && entry->number == row->entry->number) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    cursor_->SetIndex(index);
    if (onIndexChanged_)
        onIndexChanged_(0, row->entry);
    PlaceCursor(true, side, force);
    HighlightRows(true);
}

void CatalogueList::PlaceCursor(bool scrollList, std::int32_t side, bool force) {
    if (!cursor_ || !scroll)
        return;
    const std::int32_t index = cursor_->Index();
    // An empty list stops here too, as index 0 is not below size 0; force lets the placing go on
    // regardless.
    if (index >= static_cast<std::int32_t>(entries_.size()) && !force)
        return;
    eng::GameObject* rowObject = scroll->GetRowById(index);
    CatalogueRow* row = rowObject != nullptr ? rowObject->GetComponent<CatalogueRow>() : nullptr;
    if (row != nullptr) {
        ShowCursor(true);
        cursor_->Follow(row->anchor ? row->anchor.get() : rowObject);
    } else {
        ShowCursor(false);
    }
    if (scrollList) {
        // Side 0 asks the list on which side the row is out of view, while 1 and 2 choose the
        // scroll directly. Without a row object, side 0 scrolls nothing.
        if (side == 0)
            side = rowObject != nullptr ? scroll->GetOutOfViewSide(rowObject) : 0;
        if (side == 1)
            scroll->ScrollToIndex(index, 0);
        else if (side == 2)
            scroll->ScrollToIndex(index, force ? 0 : 2);
    }
    UpdateScrollArrows();
}

void CatalogueList::HighlightRows(bool on) {
    // Clearing comes before lighting the cursor's row, which leaves at most one highlighted;
    // indices that yield no row are skipped.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries_.size()); ++i)
        if (CatalogueRow* row = RowAt(i))
            row->SetHighlight(false);
    if (on)
        if (CatalogueRow* row = RowAt(CursorIndex()))
            row->SetHighlight(true);
}

void CatalogueList::SelectByRecord(const setup::OverrideFlags* entry) {
    if (entry == nullptr || entry->record == nullptr || !cursor_)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const setup::OverrideFlags* candidate = entries_[i];
        // The loop runs on after a match, so with entries 1 and 4 sharing the record id the cursor
        // ends on 4.
        if (candidate != nullptr && candidate->record != nullptr &&
            candidate->record->GetInt(0) == entry->record->GetInt(0))
            cursor_->SetIndex(static_cast<std::int32_t>(i));
    }
}

void CatalogueList::RefreshCursor() {
    if (RowAt(CursorIndex()) != nullptr) {
        ShowCursor(true);
        PlaceCursor(false, 0, false);
        HighlightRows(true);
        // When the cursor has no row, the recorded index keeps its earlier value.
        recordedIndex_ = CursorIndex();
    } else {
        ShowCursor(false);
        HighlightRows(false);
    }
}

void CatalogueList::UpdateScrollArrows() {
    if (!scroll || !scroll->IsContentLargerThanViewport()) {
        SetCanScrollUp(false);
        SetCanScrollDown(false);
        return;
    }
    // The vertical position is 1 at the top and 0 at the bottom.
    const float position = scroll->scrollRect ? scroll->scrollRect->verticalNormalizedPosition() : 1.0f;
    // A missing scroll rect counts as the top, so down is allowed and up is not; a position of 0.4
    // allows both.
    if (position <= 0.0f) {
        SetCanScrollUp(true);
        SetCanScrollDown(false);
    } else if (position >= 1.0f) {
        SetCanScrollDown(true);
        SetCanScrollUp(false);
    } else {
        SetCanScrollUp(true);
        SetCanScrollDown(true);
    }
}

void CatalogueList::SetCanScrollUp(bool value) {
    if (canScrollUp_ != value)
        canScrollUp_ = value;
}

void CatalogueList::SetCanScrollDown(bool value) {
    if (canScrollDown_ != value)
        canScrollDown_ = value;
}

void CatalogueList::UpdateTasks() {
    if (tasks_)
        tasks_->Update();
}

void CatalogueList::Dispose() {
    rowPrefab_ = nullptr;
    entries_.clear();
    onIndexChanged_ = nullptr;
    onDecide_ = nullptr;
    // Queued refresh tasks use this object, so the runner is disposed with it. The test lets
    // OnDestroy follow an earlier Dispose.
    if (tasks_) {
        tasks_->Dispose();
        tasks_.reset();
    }
}

void CatalogueList::OnDestroy() {
    Dispose();
}

void CatalogueList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
