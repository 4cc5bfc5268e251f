/*
 * Shows save slots as two parallel vectors: index i in records_ and in rowViews_ is the same row,
 * and the cursor is one such index. Init or InitRoutine builds the views first, since Refresh
 * fills only views that exist; SetActive then places the cursor. UpdateInput turns keys into
 * cursor steps or a decision, while row clicks enter through Click. Decide copies the record into
 * chosen_ and runs onDecide; SaveSelected and LoadSelectedRoutine work on that copy, so a decision
 * has to come before them.
 */
#include "game/menu/owned/SaveSlotList.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/ScrollMarkers.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::owned {

namespace {
// Calls a copy, so a handler may replace or clear the member it was stored in without destroying
// the function while it runs.
void Run(const SaveSlotList::Action& action) {
    if (action) {
        const SaveSlotList::Action copy = action;
        copy();
    }
}
bool SaveSlotListPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool SaveSlotListHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
bool IsSpecial(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}
std::string SaveSlotListMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
}  // namespace

void SaveSlotList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Writes the slot numbers a row stands for before any record is loaded. In mode 1 rows 0 and 1 get
// slots 21 and 22, row 2 gets slot 1 and row 21 gets slot 20; in any other mode row 0 gets slot 1.
// The choice and the cursor start over, but row views already built stay.
void SaveSlotList::Reset(std::int32_t mode) {
    mode_ = mode;
    const std::int32_t count = mode == 1 ? kLoadRows : kSaveRows;
    records_.assign(static_cast<std::size_t>(count), SaveSlotRecord{});
    for (std::int32_t row = 0; row < count; ++row)
        records_[static_cast<std::size_t>(row)].slotId =
            mode == 1 ? (row < 2 ? SaveManager::kSpecialSlotA + row : row - 1) : row + 1;
    chosen_.reset();
    cursorRow_ = 0;
    UiExtensions::SetObjectActive(frame.get(), true);
}

// A view is stored even when no row could be made. The building loops count views, so they still
// end, and each later view keeps the index of its record.
void SaveSlotList::AddRow() {
    SaveSlotRow* row = rowBuilder ? rowBuilder(rowParent ? rowParent.get() : gameObject()) : nullptr;
    if (row != nullptr) {
        // Taken before the view is stored, so the size is this row's own index: 0 for the first
        // row.
        row->clickTarget.index = static_cast<std::int32_t>(rowViews_.size());
        row->Reset();
    }
    rowViews_.emplace_back(row);
}

// The handlers capture this list by pointer, so they may be called only while the list lives.
void SaveSlotList::BindRowClicks() {
    for (const eng::Ref<SaveSlotRow>& row : rowViews_)
        if (row)
            row->clickTarget.onClick = [this](std::int32_t index) { Click(index); };
}

void SaveSlotList::Init(std::int32_t mode) {
    Reset(mode);
    // Counts the views already there, so a second call adds only what is missing: a list with 20
    // views gets two more for mode 1.
    while (rowViews_.size() < records_.size())
        AddRow();
    BindRowClicks();
    UiExtensions::SetObjectActive(upIndicator.get(), false);
    UiExtensions::SetObjectActive(downIndicator.get(), false);
    SetCursorActive(false);
}

eng::Routine SaveSlotList::InitRoutine(std::int32_t mode) {
    Reset(mode);
    while (rowViews_.size() < records_.size()) {
        AddRow();
        co_yield nullptr;
    }
    // Clicks are bound after the final row, so rows made in earlier frames of this routine have no
    // handler from here until all are built.
    BindRowClicks();
    UiExtensions::SetObjectActive(upIndicator.get(), false);
    UiExtensions::SetObjectActive(downIndicator.get(), false);
    SetCursorActive(false);
}

// Replaces every record with the save manager's, which must exist by now. Pointers into the old
// records, such as one from CursorRecord, are invalid afterwards.
void SaveSlotList::LoadRecords() {
    const SaveManager& saves = SaveManager::Instance();
    records_ = saves.GetSlots();
    if (mode_ == 1) {
        // Inserting B and then A at the front leaves A in row 0 and B in row 1, with the numbered
        // slots from row 2 on.
        records_.insert(records_.begin(), saves.GetSpecialRecordB());
        records_.insert(records_.begin(), saves.GetSpecialRecordA());
        // A special slot that holds no save still names its slot.
        records_[0].slotId = SaveManager::kSpecialSlotA;
        records_[1].slotId = SaveManager::kSpecialSlotB;
    }
    const std::size_t count = mode_ == 1 ? kLoadRows : kSaveRows;
    // Only ever grows the list: missing rows are padded with default records up to 20 or 22, and
    // extra ones are kept. The loops over rows therefore check both vector sizes.
    records_.resize(std::max(count, records_.size()));
}

void SaveSlotList::Refresh() {
    LoadRecords();
    for (std::size_t i = 0; i < records_.size() && i < rowViews_.size(); ++i) {
        SaveSlotRow* row = rowViews_[i].get();
        if (row == nullptr)
            continue;
        const SaveSlotRecord& record = records_[i];
        FillRow(*row, record, static_cast<std::int32_t>(i));
        // Tested before the party, so a damaged slot shows neither data nor the empty text. The
        // second special slot has a damaged form of its own; the first shares the one of the
        // numbered slots.
        if (record.IsUnreadable()) {
            row->SetDataVisible(false);
            row->SetEmpty(false);
            if (record.slotId == SaveManager::kSpecialSlotB)
                row->SetDamagedSpecial(true);
            else
                row->SetDamaged(true);
        } else {
            const bool hasData = !record.party.empty();
            row->SetDataVisible(hasData);
            row->SetEmpty(!hasData);
        }
    }
    // The rows set the name variables to each slot's saved names while building their location texts.
    if (!rowViews_.empty())
        CharacterNames::RefreshNameVariables();
}

// The number shown comes from the row index, not from the record: in mode 0 row 0 shows 1, in mode
// 1 row 2 shows 1 and row 21 shows 20. Special slots get a caption of their own and hide the
// number.
void SaveSlotList::FillRow(SaveSlotRow& row, const SaveSlotRecord& record, std::int32_t index) {
    row.SetRecord(record);
    if (IsSpecial(record.slotId)) {
        row.SetCaption(SaveSlotListMessage(record.slotId == SaveManager::kSpecialSlotA
                                               ? MessageKeys::SlotSpecialA
                                               : MessageKeys::SlotSpecialB));
        row.SetNumberVisible(false);
        row.SetColors(mode_ == 0 || row.isBlank(), false);
    } else {
        row.SetCaption(SaveSlotListMessage(MessageKeys::SlotCaption));
        if (mode_ == 0) {
            row.SetNumber(std::to_string(index + 1));
            // Only mode 0 passes the cursor row here; in mode 1 the cursor's look comes from
            // UpdateHighlights alone.
            row.SetColors(false, index == cursorRow_);
        } else {
            row.SetNumber(std::to_string(index - 1));
            row.SetColors(row.isBlank(), false);
        }
        row.SetNumberVisible(true);
    }
    row.SetSlotMarks(record);
}

void SaveSlotList::UpdateHighlights() {
    for (std::size_t i = 0; i < rowViews_.size() && i < records_.size(); ++i) {
        SaveSlotRow* row = rowViews_[i].get();
        if (row == nullptr || (mode_ == 0 && IsSpecial(records_[i].slotId)))
            continue;
        row->SetHighlight(static_cast<std::int32_t>(i) == cursorRow_, mode_);
    }
}

void SaveSlotList::UpdateScrollIndicators() {
    lists::ScrollMarkers::Update(scrollView.get(), upIndicator.get(), downIndicator.get(), bottomThreshold,
                                 kTopPosition);
}

void SaveSlotList::SetActive(bool active, bool place, bool forceLatest) {
    open_ = active;
    // With no records there is no row to place on, and the lookup by cursorRow_ below would be out
    // of range. Hiding the list leaves cursorRow_ alone, which is what lets the cursor be
    // remembered until the next opening.
    if (active && place && !records_.empty()) {
        // The bottom is where the final page of three rows shows full (measured only where the rows
        // scroll at all).
        ScrollToRow(RowCount() - kPageStep);
        ScrollViewBase* view = scrollView.get();
        // The position is read right after the scroll to the final page, before the cursor scrolls
        // the view elsewhere. With 20 rows that page starts at row 17, with 22 at row 19, which is
        // slot 18 both times.
        const bool scrolls = view != nullptr && view->scrollRect && view->IsContentLargerThanViewport();
        bottomThreshold = (scrolls ? view->scrollRect->verticalNormalizedPosition() : 0.0f) + kBottomSlack;
        if (forceLatest || !ConfigManager::Instance().IsCursorMemoryOn())
            SelectMostRecent();
        // Clamps a remembered row to the present records and moves the mark. It may scroll too, so
        // the final scroll has to come after it.
        SetCursorRow(cursorRow_);
        // A cursor on one of the final slots shows the final page full.
        const std::int32_t slot = records_[static_cast<std::size_t>(cursorRow_)].slotId;
        ScrollToRow(slot >= kFinalPageFirstSlot && slot <= kFinalPageLastSlot ? RowCount() - kPageStep
                                                                              : cursorRow_);
    }
    UiExtensions::SetObjectActive(gameObject(), active);
}

void SaveSlotList::ScrollToRow(std::int32_t row) {
    ScrollViewBase* view = scrollView.get();
    if (view == nullptr || !view->scrollRect || rowViews_.empty())
        return;
    // Callers may pass a row outside the list, such as RowCount() - kPageStep on a list shorter
    // than a page. The clamp is to the views, as a view is what gets scrolled to.
    const std::int32_t at = std::clamp(row, 0, static_cast<std::int32_t>(rowViews_.size()) - 1);
    if (SaveSlotRow* target = rowViews_[static_cast<std::size_t>(at)].get())
        view->ScrollToRow(target->gameObject(), false);
}

void SaveSlotList::KeepCursorRowInView() {
    ScrollViewBase* view = scrollView.get();
    const SaveSlotRow* row = static_cast<std::size_t>(cursorRow_) < rowViews_.size()
                                 ? rowViews_[static_cast<std::size_t>(cursorRow_)].get()
                                 : nullptr;
    if (view != nullptr && row != nullptr) {
        // Above the view: the cursor row becomes the first shown; below it: the last of a page of three.
        const std::int32_t side = view->GetOutOfViewSide(row->gameObject());
        // Row 7 above the view scrolls to row 7. Below the view it scrolls to row 5, so 5, 6 and 7
        // show; for row 1 the result would be -1 and is held at 0.
        if (side == 1)
            ScrollToRow(cursorRow_);
        else if (side == 2)
            ScrollToRow(std::max(cursorRow_ - (kPageStep - 1), 0));
    }
    UpdateScrollIndicators();
}

void SaveSlotList::UpdateInput() {
    if (!open_ || records_.empty())
        return;
    // Runs before the cursor steps, so a step made in this call reaches the row highlights at the
    // next one.
    UpdateHighlights();
    UpdateScrollIndicators();
    const bool fresh = SaveSlotListPressed(InputAction::Up) || SaveSlotListPressed(InputAction::Down) ||
                       SaveSlotListPressed(InputAction::PageUp) || SaveSlotListPressed(InputAction::PageDown);
    // StepCursor looks at held keys, not fresh presses, so the same callback serves the first step
    // and the repeats.
    repeatTimer_.TickMenu(fresh, [this] { StepCursor(); });
    // Decide wins when both keys come in one frame. The scroll view is read after the handlers
    // return, so they must leave this list alive.
    if (SaveSlotListPressed(InputAction::Decide)) {
        Decide();
    } else if (SaveSlotListPressed(InputAction::Cancel)) {
        Back();
    }
    if (ScrollViewBase* view = scrollView.get())
        WheelScroller::ScrollByWheelVertical(view->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

// Needs at least one record, which UpdateInput has checked. With 20 rows, Up on row 0 goes to row
// 19 on a fresh press and stays on 0 while held; PageDown on row 18 stops at 19. Of several held
// keys the first one tested counts.
void SaveSlotList::StepCursor() {
    const std::int32_t count = RowCount();
    // Only the first step of a press wraps; a held key stops at the ends.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    std::int32_t row = cursorRow_;
    if (SaveSlotListHeld(InputAction::Up))
        row = row > 0 ? row - 1 : (wrap ? count - 1 : 0);
    else if (SaveSlotListHeld(InputAction::Down))
        row = row < count - 1 ? row + 1 : (wrap ? 0 : count - 1);
    else if (SaveSlotListHeld(InputAction::PageUp))
        row = std::max(row - kPageStep, 0);
    else if (SaveSlotListHeld(InputAction::PageDown))
        row = std::min(row + kPageStep, count - 1);
    else
        return;
    SetCursorRow(row);
    PlaySe(kMoveSound);
}

void SaveSlotList::Decide() {
    const SaveSlotRecord* record = CursorRecord();
    if (record == nullptr)
        return;
    // A copy, so the choice survives a Refresh that replaces the records. It is made even for a
    // special slot in mode 0, where onDecide then does not run.
    chosen_ = *record;
    if (static_cast<std::size_t>(cursorRow_) < rowViews_.size())
        if (SaveSlotRow* row = rowViews_[static_cast<std::size_t>(cursorRow_)].get())
            selectedRowObject_ = row->gameObject();
    // The save list never saves into a special slot.
    if (mode_ == 0 && IsSpecial(record->slotId))
        return;
    const SaveSlotRow* row = static_cast<std::size_t>(cursorRow_) < rowViews_.size()
                                 ? rowViews_[static_cast<std::size_t>(cursorRow_)].get()
                                 : nullptr;
    selectedTitle_ = row != nullptr ? row->GetTitle() : std::string();
    // Comes last: the handler can read the title and the choice already set, and may call Refresh,
    // after which record would point into replaced storage.
    Run(onDecide);
}

void SaveSlotList::Click(std::int32_t row) {
    if (row < 0 || row >= RowCount())
        return;
    if (row == cursorRow_) {
        Decide();
        return;
    }
    SetCursorRow(row);
    // Updates the highlight at once instead of waiting for the next UpdateInput.
    UpdateHighlights();
    PlaySe(kMoveSound);
}

void SaveSlotList::Choose(std::int32_t row) {
    if (row < 0 || row >= RowCount())
        return;
    // The cursor moves first because Decide takes the record under it. A row outside the list is
    // ignored, not clamped.
    SetCursorRow(row);
    Decide();
}

void SaveSlotList::Back() {
    Run(onCancel);
    PlaySe(kCancelSound);
}

// Clamps the row, then passes the current visibility back to SetCursorActive, which hangs the mark
// on the new row without showing or hiding it. Reset and Open set the row directly, so there the
// mark does not move yet.
void SaveSlotList::SetCursorRow(std::int32_t row) {
    if (records_.empty())
        return;
    cursorRow_ = std::clamp(row, 0, RowCount() - 1);
    SetCursorActive(cursorActive_);
    KeepCursorRowInView();
}

void SaveSlotList::ShowCursor(bool chosen) {
    cursorHeld_ = chosen;
    SetCursorActive(cursorActive_);
}

void SaveSlotList::SetCursorActive(bool shown) {
    cursorActive_ = shown;
    eng::GameObject* mark = cursorMark.get();
    if (mark == nullptr)
        return;
    UiExtensions::SetObjectActive(mark, shown);
    const SaveSlotRow* row = static_cast<std::size_t>(cursorRow_) < rowViews_.size()
                                 ? rowViews_[static_cast<std::size_t>(cursorRow_)].get()
                                 : nullptr;
    eng::GameObject* anchor =
        row == nullptr ? nullptr : (cursorHeld_ ? row->GetActiveCursorAnchor() : row->GetCursorAnchor());
    // Without an anchor the mark keeps its present parent; the flag above is stored even when
    // there is no mark.
    if (anchor != nullptr)
        mark->transform()->SetParent(anchor->transform(), false);
}

void SaveSlotList::Open(bool open, bool resetCursor) {
    open_ = open;
    if (resetCursor)
        cursorRow_ = 0;
}

// Answers -1 for a slot not listed, which SelectMostRecent treats like having no save and finally
// turns into row 0.
std::int32_t SaveSlotList::RowOfSlot(std::int32_t slot) const {
    for (std::size_t row = 0; row < records_.size(); ++row)
        if (records_[row].slotId == slot)
            return static_cast<std::int32_t>(row);
    return -1;
}

void SaveSlotList::SelectMostRecent() {
    const SaveManager& saves = SaveManager::Instance();
    std::int32_t row = -1;
    if (const std::optional<SaveSlotRecord> latest = saves.GetLatestSlot(true, false))
        row = RowOfSlot(latest->slotId);
    // Slot 22 is not listed for saving: the newest numbered save then.
    if (row < 0)
        if (const std::optional<SaveSlotRecord> numbered = saves.GetLatestSlot(true, true))
            row = RowOfSlot(numbered->slotId);
    SetCursorRow(std::max(row, 0));
}

const SaveSlotRecord* SaveSlotList::CursorRecord() const {
    if (cursorRow_ < 0 || cursorRow_ >= RowCount())
        return nullptr;
    return &records_[static_cast<std::size_t>(cursorRow_)];
}

int SaveSlotList::SaveSelected(bool blankThumbnail) {
    const std::int32_t slot = chosen_ ? chosen_->slotId : 0;
    // The qualifier is needed: inside this namespace the plain name means this class. With nothing
    // chosen the slot is 0.
    const int result = game::SaveSlotList::SaveCounted(slot, blankThumbnail);
    if (result != 1)
        return result;
    // Reads the slot again, as chosen_ still holds the record from before the save. Only the
    // thumbnail is updated, on the cursor's row, so the cursor must still be on the chosen slot;
    // the other texts and records_ wait for Refresh.
    for (const SaveSlotRecord& record : SaveManager::Instance().GetSlots())
        if (record.slotId == slot) {
            chosen_ = record;
            if (static_cast<std::size_t>(cursorRow_) < rowViews_.size())
                if (SaveSlotRow* row = rowViews_[static_cast<std::size_t>(cursorRow_)].get())
                    row->SetThumbnail(record.thumbnail);
        }
    return result;
}

eng::Routine SaveSlotList::LoadRoutine(std::int32_t slot, std::function<void(bool)> done) {
    return game::SaveSlotList::LoadSlotRoutine(slot, std::move(done));
}

eng::Routine SaveSlotList::LoadSelectedRoutine(std::function<void(bool)> done) {
    // The slot is read when this is called, not when the routine runs, so a later decision does
    // not change what is loaded.
    return LoadRoutine(chosen_ ? chosen_->slotId : 0, std::move(done));
}

void SaveSlotList::FireFirstTrigger() {
    FireOnce(firstTriggerFired_, secondAnimator.get(), kFirstTrigger);
}

void SaveSlotList::FireSecondTrigger() {
    FireOnce(secondTriggerFired_, firstAnimator.get(), kSecondTrigger);
}

void SaveSlotList::FireOnce(bool& fired, eng::Animator* animator, const char* trigger) {
    if (fired)
        return;
    // Set even without an animator, so one assigned later gets no trigger until RearmTriggers.
    fired = true;
    if (animator != nullptr)
        animator->SetTrigger(trigger);
}

void SaveSlotList::RearmTriggers() {
    firstTriggerFired_ = false;
    secondTriggerFired_ = false;
}

}  // namespace game::owned
