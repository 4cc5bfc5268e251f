/*
 * Fills the rows from master records and keeps one cursor index, index_, from which the cursor
 * object, the row colours and the description are redrawn. SetRecords stores the records and
 * resets the index; SelectById, Step and OnRowClicked move it later, and each change is followed
 * by PlaceCursor, RefreshHighlight and ShowDescription so that all three follow the same row. Tick
 * reads the keys, while clicks arrive through listeners bound on the first SetRecords. Both hand
 * the id of the cursor row's record to onDecide.
 */
#include "game/menu/owned/RecordChoicePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/owned/RecordChoiceRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
// The message text of a record's string column; the empty text for a record without that column.
std::string RecordChoiceText(const MasterRecord* record, int column) {
    // A record with one string column has column 0 but not column 1 (1 <= 1), so its row gets a
    // name while the description is blanked.
    if (record == nullptr || record->StringColumnCount() <= column)
        return {};
    return FixedText::OfKey(record->GetString(column));
}

bool RecordChoicePressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool RecordChoiceHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

RecordChoiceRow* RecordChoicePanel::RowAt(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(position)].get();
}

void RecordChoicePanel::SetRecords(const std::vector<const MasterRecord*>& records) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RecordChoiceRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        row->position = static_cast<std::int32_t>(i);
        // With two records and six rows, rows 2 to 5 get null, which hides them and keeps
        // SelectById from matching them; records beyond the last row are dropped.
        row->record = i < records.size() ? records[i] : nullptr;
        UiExtensions::SetObjectActive(row->gameObject(), row->record != nullptr);
        UiExtensions::SetTextSafe(row->label.get(), RecordChoiceText(row->record, 0));
    }
    BindRowClicks();
    index_ = 0;
    PlaceCursor();
    RefreshHighlight();
    ShowDescription();
}

void RecordChoicePanel::SelectById(std::int32_t id) {
    std::int32_t found = 0;
    // Ids 7, 9, 9 and a search for 9 give row 1, the first match; a search for 4 leaves found at
    // 0.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordChoiceRow* row = rows[i].get();
        if (row != nullptr && row->record != nullptr && row->record->GetInt(0) == id) {
            found = static_cast<std::int32_t>(i);
            break;
        }
    }
    index_ = found;
    PlaceCursor();
    RefreshHighlight();
    ShowDescription();
}

std::int32_t RecordChoicePanel::cursorIndex() const {
    return index_;
}

const MasterRecord* RecordChoicePanel::CursorRecord() const {
    const RecordChoiceRow* row = RowAt(index_);
    return row != nullptr ? row->record : nullptr;
}

std::int32_t RecordChoicePanel::ShownRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<RecordChoiceRow>& row : rows)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

void RecordChoicePanel::Tick() {
    const bool pressedNow = RecordChoicePressed(InputAction::Up) || RecordChoicePressed(InputAction::Down);
    repeat_.TickMenu(pressedNow, [this] { Step(); });
    // Decide is tested after the step and reads CursorRecord afresh, so it takes the row the
    // cursor stands on now; it also shuts out a cancel pressed in the same frame.
    if (RecordChoicePressed(InputAction::Decide)) {
        const MasterRecord* record = CursorRecord();
        if (record != nullptr && onDecide) {
            // A copy is called, so a handler that replaces or clears onDecide does not destroy the
            // function that is running.
            const auto decide = onDecide;
            decide(record->GetInt(0));
        }
    } else if (RecordChoicePressed(InputAction::Cancel) && onCancel) {
        const auto cancel = onCancel;
        cancel();
    }
}

void RecordChoicePanel::Step() {
    const std::int32_t count = ShownRowCount();
    std::int32_t next = index_;
    if (RecordChoiceHeld(InputAction::Up))
        next = index_ - 1;
    else if (RecordChoiceHeld(InputAction::Down))
        next = index_ + 1;
    // The ends do not wrap: with three rows shown, Down on row 2 gives 3 and Up on row 0 gives -1,
    // and both leave without a sound. Comparing with a count needs the shown rows to stand first,
    // without gaps.
    if (next == index_ || next < 0 || next >= count)
        return;
    index_ = next;
    PlaceCursor();
    RefreshHighlight();
    ShowDescription();
    PlaySe(CommonSe::Confirm);
}

void RecordChoicePanel::OnRowClicked(const RecordChoiceRow& row) {
    if (row.position == index_) {
        const MasterRecord* record = CursorRecord();
        if (record != nullptr && onDecide) {
            const auto decide = onDecide;
            decide(record->GetInt(0));
        }
    } else {
        index_ = row.position;
        PlaceCursor();
        RefreshHighlight();
        ShowDescription();
    }
    PlaySe(CommonSe::Confirm);
}

void RecordChoicePanel::BindRowClicks() {
    // SetRecords comes here on each call, and a second listener on a row would make one click move
    // the cursor and at once decide.
    if (clicksBound_)
        return;
    clicksBound_ = true;
    const eng::Ref<RecordChoicePanel> self(this);
    for (const eng::Ref<RecordChoiceRow>& row : rows) {
        if (!row || !row->clickTarget)
            continue;
        const eng::Ref<RecordChoiceRow> clicked = row;
        row->clickTarget->onClick.AddListener([self, clicked] {
            if (self && clicked)
                self->OnRowClicked(*clicked);
        });
    }
}

void RecordChoicePanel::EnsureCursor() {
    if (cursor_)
        return;
    // The cursor is made from the first row's anchor; while that is missing, cursor_ stays null
    // and the next PlaceCursor tries again.
    const RecordChoiceRow* first = RowAt(0);
    if (first != nullptr && first->cursorAnchor)
        cursor_ = MenuCursor::Create(first->cursorAnchor.get(), false);
}

void RecordChoicePanel::PlaceCursor() {
    EnsureCursor();
    const RecordChoiceRow* row = RowAt(index_);
    if (!cursor_ || row == nullptr || !eng::Alive(row->cursorAnchor.get()))
        return;
    cursor_->SetIndex(index_);
    cursor_->Follow(row->cursorAnchor.get());
    cursor_->AttachTo(row->cursorAnchor.get(), false);
}

void RecordChoicePanel::RefreshHighlight() {
    // All rows are repainted, which also takes the highlight off the row the cursor has left.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const RecordChoiceRow* row = rows[i].get())
            UiExtensions::SetColorSafe(
                row->label.get(),
                UiColorTable::GetColor(static_cast<std::int32_t>(i) == index_ ? UiColorTable::kHighlight
                                                                              : UiColorTable::kNormalText));
}

void RecordChoicePanel::ShowDescription() {
    UiExtensions::SetTextSafe(description.get(), RecordChoiceText(CursorRecord(), 1));
}

void RecordChoicePanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned
