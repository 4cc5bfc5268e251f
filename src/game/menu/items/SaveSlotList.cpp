/*
 * Keeps the rows of save slots in step with the save manager's records and runs selection, saving,
 * loading, cursor and scrolling over them. records_ and rows_ share one index, so row i shows
 * record i; in load mode two special slots come before the normal ones. Open makes or resets the
 * rows, RefreshRows then reads the records if recordsCurrent_ is false and fills the rows, and
 * only after that can the cursor find a slot. A click goes through OnRowClicked and Select to the
 * onDecided handler, and the owner can then call SaveSelected or LoadSelected on the stored
 * selection.
 */
#include "game/menu/items/SaveSlotList.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
bool IsSpecial(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}
// A special slot's record; one never read still carries its slot id.
SaveSlotRecord SpecialRecord(const SaveSlotRecord& record, std::int32_t slot) {
    SaveSlotRecord copy = record;
    // Id 0 means no slot to SaveSelected and MarkDecided, so a record still at 0 gets its real id,
    // by which FillRow also recognises it as special.
    if (copy.slotId == 0)
        copy.slotId = slot;
    return copy;
}
void PlayMarker(eng::GameObject* marker, std::int32_t key) {
    if (marker == nullptr)
        return;
    UiExtensions::SetObjectActive(marker, true);
    if (auto* animator = marker->GetComponent<eng::Animator>())
        UiViewUtil::PlayKeyedAnimation(animator, key);
}
}  // namespace

// --- saving and loading ---------------------------------------------------------------------------------

int SaveSlotList::SaveCounted(std::int32_t slot, bool blankThumbnail) {
    if (slot == 0)
        return 0;
    UserDataManager& user = UserDataManager::Instance();
    // The count goes up before the slot is written and back down unless the result is 1, so it
    // keeps successful saves only: 7 becomes 8, and a failure or an exception puts 7 back.
    const std::int32_t count = user.GetSaveCount();
    user.SetSaveCount(count + 1);
    int result = 0;
    try {
        result = SaveManager::Instance().SaveToSlot(slot, nullptr, blankThumbnail);
    } catch (...) {
        user.SetSaveCount(count);
        throw;
    }
    if (result != 1)
        user.SetSaveCount(count);
    return result;
}

eng::Routine SaveSlotList::LoadSlotRoutine(std::int32_t slot, std::function<void(bool)> done) {
    // The save manager restores all of a slot or nothing, so the running game needs no clearing or copy of
    // its own here: a slot that does not read leaves it untouched. Whatever happens, the caller hears once.
    bool called = false;
    bool restored = false;
    // The callback holds references to the two locals, which live on in the coroutine while it is
    // suspended. If it is never called, called stays false and done hears a failure.
    co_yield SaveManager::Instance().LoadGame(slot, [&](bool ok) {
        called = true;
        restored = ok;
    });
    if (done)
        done(called && restored);
    CharacterNames::RefreshNameVariables();
}

int SaveSlotList::SaveSelected(bool blankThumbnail) {
    const std::int32_t slot = selected_.slotId;
    const int result = SaveCounted(slot, blankThumbnail);
    if (slot == 0)
        return result;
    if (result != 1) {
        // The row may show a preview: it gets back what the slot still holds.
        for (const SaveSlotRecord& record : SaveManager::Instance().GetSlots())
            if (record.slotId == slot)
                if (SaveSlotRow* row = RowAt(cursorIndex_))
                    row->SetThumbnail(record.thumbnail);
    }
    recordsCurrent_ = false;
    return result;
}

eng::Routine SaveSlotList::LoadSelected(std::function<void(bool)> done) {
    // The slot id is passed by value, so a later change of selection does not alter a load already
    // started.
    return LoadSlotRoutine(selected_.slotId, std::move(done));
}

// --- rows and records -----------------------------------------------------------------------------------

SaveSlotRow* SaveSlotList::CreateRow() {
    eng::GameObject* parent = rowContent ? rowContent.get() : gameObject();
    return items::MenuPartMaker::Instance().MakePart<SaveSlotRow>(kRowKey, parent);
}

void SaveSlotList::Open(std::int32_t mode) {
    UiExtensions::SetObjectActive(upArrow.get(), false);
    UiExtensions::SetObjectActive(downArrow.get(), false);
    mode_ = mode;
    // The rows and the cursor are made once; a later Open resets them (a list opened again keeps one set).
    while (static_cast<std::int32_t>(rows_.size()) < RowCount())
        rows_.emplace_back(CreateRow());
    if (!cursor && cursorParent)
        cursor = MenuCursor::Create(cursorParent.get(), false);
    // An entry is null when its row could not be made; it stays in rows_ to keep the later indices
    // lined up with records_. Rows beyond this mode's count are hidden rather than removed, ready
    // for a later Open in a mode with more.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        SaveSlotRow* row = rows_[i].get();
        if (row == nullptr)
            continue;
        UiExtensions::SetObjectActive(row->gameObject(), static_cast<std::int32_t>(i) < RowCount());
        row->Setup([this](const SaveSlotRecord& record) { OnRowClicked(record); });
        row->SetSelected(false);
        row->SetInputEnabled(true);
    }
    SetCursorIndex(0);
    KeepCursorInView(false, 0);
    SetCursorVisible(false);
    recordsCurrent_ = false;
}

void SaveSlotList::Reset(std::int32_t mode) {
    Open(mode);
    records_.clear();
    selected_ = SaveSlotRecord();
    selectedTitle_.clear();
}

bool SaveSlotList::LoadRecords() {
    if (recordsCurrent_)
        return false;
    const SaveManager& saves = SaveManager::Instance();
    records_ = saves.GetSlots();
    if (mode_ == kLoadMode) {
        // Both go in at the front, so B is inserted before A to give the order A, B, then the
        // normal slots.
        records_.insert(records_.begin(),
                        SpecialRecord(saves.GetSpecialRecordB(), SaveManager::kSpecialSlotB));
        records_.insert(records_.begin(),
                        SpecialRecord(saves.GetSpecialRecordA(), SaveManager::kSpecialSlotA));
    }
    recordsCurrent_ = true;
    return true;
}

void SaveSlotList::RefreshRows() {
    if (!LoadRecords())
        return;
    const std::map<std::int32_t, bool>& written = SaveManager::Instance().GetIndex();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const SaveSlotRecord& record = records_[i];
        const auto index = static_cast<std::int32_t>(i);
        SaveSlotRow* row = RowAt(index);
        const auto mark = written.find(record.slotId);
        // Damaged means an invalid record that either reports itself unreadable or belongs to a
        // slot the index marks as written. An invalid record without either sign is not damaged;
        // with an empty party it shows as no data.
        const bool damaged =
            !record.isValid && (record.IsUnreadable() || (mark != written.end() && mark->second));
        if (damaged) {
            FillRow(record, index, mode_);
            if (row != nullptr) {
                row->SetPortraitFramesVisible(false);
                row->SetNoData(false);
                if (record.slotId == SaveManager::kSpecialSlotB)
                    row->ShowDamagedSlot22(true);
                else
                    row->ShowDamaged(true);
            }
        } else if (!record.party.empty()) {
            if (row != nullptr) {
                row->SetPortraitFramesVisible(true);
                // The no-data flag is set before FillRow, here and in the empty case, because
                // FillRow reads it to choose the text colour.
                row->SetNoData(false);
            }
            FillRow(record, index, mode_);
        } else {
            if (row != nullptr) {
                row->SetPortraitFramesVisible(false);
                row->SetNoData(true);
            }
            FillRow(record, index, mode_);
        }
    }
    // Filling the rows bound the name variables to each slot's saved names.
    CharacterNames::RefreshNameVariables();
}

void SaveSlotList::FillRow(const SaveSlotRecord& record, std::int32_t index, std::int32_t mode) {
    SaveSlotRow* row = RowAt(index);
    if (row == nullptr)
        return;
    row->FillFromRecord(record);
    if (IsSpecial(record.slotId)) {
        row->SetCaption(FixedText::Get(record.slotId == SaveManager::kSpecialSlotA
                                           ? MessageKeys::SlotSpecialA
                                           : MessageKeys::SlotSpecialB));
        row->SetNumberVisible(false);
        // A click on a special slot decides nothing in save mode, so it is greyed there
        // throughout, and in load mode only when its row has no data.
        row->ApplyTextColor(mode == kSaveMode || row->noData());
    } else {
        row->SetCaption(FixedText::Get(MessageKeys::SlotCaption));
        // Load mode puts the two special slots at indices 0 and 1, so the first normal slot at
        // index 2 shows 1; in save mode the same slot is at index 0 and again shows 1.
        row->SetNumber(mode == kLoadMode ? index - 1 : index + 1);
        // Rows are never greyed in save mode.
        row->ApplyTextColor(mode == kLoadMode && row->noData());
        row->SetNumberVisible(true);
    }
    row->SetSlotBadges(record);
}

SaveSlotRow* SaveSlotList::RowAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size()))
        return nullptr;
    return rows_[static_cast<std::size_t>(index)].get();
}

std::int32_t SaveSlotList::IndexOfSlot(std::int32_t slot) const {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].slotId == slot)
            return static_cast<std::int32_t>(i);
    return -1;
}

// --- selection ------------------------------------------------------------------------------------------

void SaveSlotList::OnRowClicked(const SaveSlotRecord& record) {
    // Stored before Select, as the onDecided handler may read the selection back. A special slot
    // clicked in save mode is stored too but goes no further.
    selected_ = record;
    if (mode_ == kLoadMode || (mode_ == kSaveMode && !IsSpecial(record.slotId)))
        Select(record);
}

void SaveSlotList::Choose(std::int32_t row) {
    if (row >= 0 && row < static_cast<std::int32_t>(records_.size()))
        OnRowClicked(records_[static_cast<std::size_t>(row)]);
}

void SaveSlotList::Select(const SaveSlotRecord& record) {
    // For a slot not among the records the cursor goes to the first row, while Highlight leaves
    // every row unselected.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].slotId == record.slotId)
            index = static_cast<std::int32_t>(i);
    SetCursorIndex(index);
    Highlight(record);
    const SaveSlotRow* row = RowAt(index);
    selectedTitle_ = row != nullptr ? row->GetTitle() : std::string();
    if (onDecided) {
        // Called from a copy because the handler may assign onDecided again, which would destroy
        // the function while it runs.
        const DecidedAction action = onDecided;
        action(record);
    }
}

void SaveSlotList::Highlight(const SaveSlotRecord& record) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        SaveSlotRow* row = rows_[i].get();
        // Matching is by slot id alone, so a record copied before the last refresh still finds its
        // row. Without a match the cursor stays where it is.
        const bool match = i < records_.size() && records_[i].slotId == record.slotId;
        if (match) {
            SetCursorIndex(static_cast<std::int32_t>(i));
            KeepCursorInView(false, 0);
        }
        if (row != nullptr)
            row->SetSelected(match);
    }
    for (const eng::Ref<SaveSlotRow>& row : rows_)
        if (row)
            row->SetDecided(false);
}

void SaveSlotList::MarkDecided(bool scrollToTop) {
    if (selected_.slotId == 0)
        return;
    std::int32_t target = selected_.slotId;
    // A selection that held no valid save when it was clicked gives way to the first record: an
    // empty slot 5 decided in save mode marks the first row.
    if (!selected_.isValid && !records_.empty())
        target = records_.front().slotId;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        SaveSlotRow* row = rows_[i].get();
        const bool match = i < records_.size() && records_[i].slotId == target;
        if (match) {
            SetCursorIndex(static_cast<std::int32_t>(i));
            KeepCursorInView(false, 0);
        }
        if (row != nullptr) {
            row->SetDecided(match);
            row->SetSelected(false);
        }
    }
    if (scrollToTop)
        ScrollToTop();
}

// --- cursor and scrolling -------------------------------------------------------------------------------

void SaveSlotList::SetCursorIndex(std::int32_t index) {
    cursorIndex_ = index;
    if (cursor)
        cursor->SetIndex(index);
}

void SaveSlotList::SetRowsInteractable(bool on) {
    for (const eng::Ref<SaveSlotRow>& row : rows_)
        if (row)
            row->SetInteractable(on);
}

void SaveSlotList::SetCursorVisible(bool visible) {
    cursorShown_ = visible;
    if (cursor)
        UiExtensions::SetComponentActive(cursor.get(), visible);
}

void SaveSlotList::MoveCursorToLatest() {
    const SaveManager& saves = SaveManager::Instance();
    std::int32_t index = -1;
    if (const auto latest = saves.GetLatestSlot(true, false))
        index = IndexOfSlot(latest->slotId);
    // Second try with the other flag, both when the first query finds no slot and when its slot is
    // not among the loaded records.
    if (index < 0)
        if (const auto latest = saves.GetLatestSlot(true, true))
            index = IndexOfSlot(latest->slotId);
    if (index >= 0) {
        SetCursorIndex(index);
        return;
    }
    SetCursorIndex(0);
    ScrollToTop();
}

void SaveSlotList::ResetCursor() {
    if (!ConfigManager::Instance().IsCursorMemoryOn()) {
        MoveCursorToLatest();
        if (cursorIndex_ < static_cast<std::int32_t>(records_.size()))
            Highlight(records_[static_cast<std::size_t>(cursorIndex_)]);
        KeepCursorInView(true, 1);
    }
    KeepCursorInView(true, 1);
}

void SaveSlotList::ResetCursorAndScroll(bool scrollToTop) {
    // The scroll to the top comes first; done last it would undo the scroll that brings the newest
    // save into view.
    if (scrollToTop)
        ScrollToTop();
    MoveCursorToLatest();
    if (cursorIndex_ < static_cast<std::int32_t>(records_.size()))
        Highlight(records_[static_cast<std::size_t>(cursorIndex_)]);
    KeepCursorInView(true, 1);
}

void SaveSlotList::KeepCursorInView(bool followAndScroll, std::int32_t side) {
    if (!cursor)
        return;
    if (cursorIndex_ >= static_cast<std::int32_t>(rows_.size())) {
        SetCursorVisible(false);
        return;
    }
    SaveSlotRow* row = RowAt(cursorIndex_);
    if (row != nullptr)
        cursor->Follow(row->GetCursorAnchor());
    if (!followAndScroll || row == nullptr)
        return;
    // Side 0 asks for a measurement, which may answer 0 again for a row in view, and then nothing
    // scrolls. Side 1 or 2 skips it and scrolls to the row at once.
    if (side == 0)
        side = OutOfViewSide(row->gameObject());
    ScrollRowIn(row->gameObject(), side);
}

std::int32_t SaveSlotList::OutOfViewSide(eng::GameObject* row) const {
    if (!scrollView || !scrollView->scrollRect || !scrollView->scrollRect->content)
        return 0;
    // Fractions from the top (0) of the scrollable span.
    const float now = 1.0f - scrollView->scrollRect->verticalNormalizedPosition();
    // Keeps rounding from making a row on the very edge count as outside. With the normalized
    // position at 0.75, now is 0.25: a first fraction of 0.1 answers 1, and otherwise a second one
    // of 0.4 answers 2.
    constexpr float kTolerance = 0.0001f;
    if (scrollView->GetRowScrollFraction(row, false) < now - kTolerance)
        return 1;
    if (scrollView->GetRowScrollFraction(row, true) > now + kTolerance)
        return 2;
    return 0;
}

void SaveSlotList::ScrollRowIn(eng::GameObject* row, std::int32_t side) {
    if (!scrollView || !scrollView->scrollRect || !scrollView->scrollRect->content)
        return;
    if (side == 1 || side == 2)
        scrollView->ScrollToRow(row, side == 2);
}

void SaveSlotList::ScrollToTop() {
    if (scrollView && scrollView->scrollRect)
        scrollView->scrollRect->set_verticalNormalizedPosition(1.0f);
    else if (scrollRect)
        scrollRect->set_verticalNormalizedPosition(1.0f);
}

void SaveSlotList::UpdateScrollMarkers() {
    eng::ScrollRect* scroll =
        scrollView && scrollView->scrollRect ? scrollView->scrollRect.get() : scrollRect.get();
    // With a scroll view present only its own rect and measurement count; without one the plain
    // scroll rect decides by its hidden height.
    const bool larger = scrollView ? scrollView->scrollRect && scrollView->IsContentLargerThanViewport()
                                   : scroll != nullptr && scroll->HiddenHeight() > 0.0f;
    if (scroll == nullptr || !larger) {
        UiExtensions::SetObjectActive(upArrow.get(), false);
        UiExtensions::SetObjectActive(downArrow.get(), false);
        return;
    }
    const float y = scroll->verticalNormalizedPosition();
    // The position runs from 1 at the top to 0 at the bottom: 0 shows only the up arrow, 1 only
    // the down arrow and 0.5 both. The small margin catches a bottom that rounding leaves just
    // above 0.
    if (y <= 0.0001f) {
        PlayMarker(upArrow.get(), 0);
        UiExtensions::SetObjectActive(downArrow.get(), false);
    } else if (y >= 1.0f) {
        UiExtensions::SetObjectActive(upArrow.get(), false);
        PlayMarker(downArrow.get(), 1);
    } else {
        PlayMarker(upArrow.get(), 0);
        PlayMarker(downArrow.get(), 1);
    }
}

}  // namespace game
