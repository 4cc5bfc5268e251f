/*
 * Shows a list of content records as a grid of rows, with a cursor and a description of the
 * selected record. Initialize makes the rows and the cursor and has to run first; SetData then
 * assigns the records, and Open places the cursor. Keys, clicks and Open all end in
 * PlaceCursorAndDescribe, which brings cursor, highlight and description in line with the cursor's
 * index. Tick handles movement and Cancel only; a click selects and does not decide.
 */
#include "game/menu/owned/RecordBrowseGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/LabelSlot.h"
#include "game/menu/owned/RecordChoiceRow.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

namespace {
bool RecordBrowsePressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool RecordBrowseHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

std::string RecordBrowseText(const ContentRecord* record, int column) {
    return record != nullptr ? FixedText::OfKey(record->GetString(column)) : std::string();
}
}  // namespace

void RecordBrowseGrid::Initialize() {
    if (frame)
        frame->Clear();
    // The rows go under the frame's object if there is one, otherwise under the grid itself.
    eng::GameObject* parent = frame && frame->object ? frame->object.get() : gameObject();
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        RecordChoiceRow* row = items::MenuPartMaker::Instance().MakePart<RecordChoiceRow>(kRowKey, parent);
        if (row == nullptr)
            continue;
        // The position is the row's place in the list, not the loop counter: if the second part
        // cannot be made, the third row gets position 1. So the list has no nulls or gaps, and a
        // position can be used as an index.
        row->position = static_cast<std::int32_t>(rows_.size());
        rows_.emplace_back(row);
    }
    if (rows_.empty())
        return;
    for (const eng::Ref<RecordChoiceRow>& row : rows_) {
        UiViewUtil::ResetLabel(row->label.get(), UiColorTable::Get(UiColorTable::kNormalText));
        UiViewUtil::Show(row->label.get());
    }
    if (rows_.front()->cursorAnchor)
        cursor_ = MenuCursor::Create(rows_.front()->cursorAnchor.get(), false);
    // The cursor starts hidden; nothing but SetCursorVisible shows it in this class.
    SetCursorVisible(false);
    const eng::Ref<RecordBrowseGrid> self(this);
    for (const eng::Ref<RecordChoiceRow>& row : rows_) {
        if (!row->clickTarget)
            continue;
        const std::int32_t index = row->position;
        row->clickTarget->onClick.AddListener([self, index] {
            if (self)
                self->OnRowClicked(index);
        });
    }
}

void RecordBrowseGrid::SetCursorVisible(bool visible) {
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), visible);
}

// Row i takes id i; ids beyond the last row are ignored. With 4 rows and two known ids, rows 0 and
// 1 are shown and rows 2 and 3 hidden.
void RecordBrowseGrid::SetData(const std::vector<std::int32_t>& ids) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        RecordChoiceRow* row = rows_[i].get();
        const auto index = static_cast<std::int32_t>(i);
        if (i >= ids.size()) {
            UiExtensions::SetObjectActive(row->gameObject(), false);
            continue;
        }
        // An id of 0 means no record and is not looked up. Such a row is hidden, as is one whose
        // id is not found.
        const ContentRecord* record = ids[i] != 0 ? RecordLookup::Find<ContentRecord>(ids[i]) : nullptr;
        records_[index] = record;
        row->record = record;
        UiExtensions::SetObjectActive(row->gameObject(), record != nullptr);
        if (record != nullptr) {
            UiExtensions::SetTextSafe(row->label.get(), RecordBrowseText(record, 0));
            UiExtensions::SetColorSafe(row->label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
        }
    }
}

std::int32_t RecordBrowseGrid::cursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void RecordBrowseGrid::Open() {
    // With cursor memory on, the index from the last visit is kept.
    if (cursor_ && !ConfigManager::Instance().IsCursorMemoryOn())
        cursor_->SetIndex(0);
    PlaceCursorAndDescribe();
}

void RecordBrowseGrid::PlaceCursorAndDescribe() {
    const std::int32_t index = cursorIndex();
    if (cursor_ && index >= 0 && index < static_cast<std::int32_t>(rows_.size())) {
        eng::GameObject* anchor = rows_[static_cast<std::size_t>(index)]->cursorAnchor.get();
        if (eng::Alive(anchor)) {
            cursor_->Follow(anchor);
            cursor_->AttachTo(anchor, false);
        }
    }
    HighlightSelected();
    // Uses find rather than the index operator, which would add an empty entry for an unknown
    // index. Text 2 is the description, while the row itself shows text 0.
    const auto found = records_.find(index);
    if (frame)
        UiExtensions::SetTextSafe(frame->label.get(),
                                  RecordBrowseText(found != records_.end() ? found->second : nullptr, 2));
}

void RecordBrowseGrid::HighlightSelected() {
    const std::int32_t index = cursorIndex();
    for (const eng::Ref<RecordChoiceRow>& row : rows_)
        UiExtensions::SetColorSafe(
            row->label.get(), UiColorTable::GetColor(row->position == index ? UiColorTable::kHighlight
                                                                            : UiColorTable::kNormalText));
}

std::int32_t RecordBrowseGrid::ShownRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<RecordChoiceRow>& row : rows_)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

void RecordBrowseGrid::Tick() {
    const bool pressedNow = RecordBrowsePressed(InputAction::Up) || RecordBrowsePressed(InputAction::Down) ||
                            RecordBrowsePressed(InputAction::Left) || RecordBrowsePressed(InputAction::Right);
    // With one row or none the cursor never moves.
    if (ShownRowCount() > 1)
        repeat_.TickMenu(pressedNow, [this] { Step(); });
    // Outside the row count test, so Cancel also works on an empty grid.
    if (RecordBrowsePressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(CommonSe::Cancel);
    }
}

void RecordBrowseGrid::Step() {
    if (!cursor_)
        return;
    const std::int32_t count = ShownRowCount();
    const std::int32_t index = cursor_->Index();
    // No shrink yet means the first step of a press: only then do Up and Down wrap, so a held key
    // stops at the edge.
    const bool wrap = repeat_.shrink() == 0.0f;
    const auto moved = [this](std::int32_t) { PlaceCursorAndDescribe(); };
    if (RecordBrowseHeld(InputAction::Up)) {
        // Past the top grid row: to the bottom row's place in the same column.
        std::int32_t step = kColumns;
        // The step is sized to pass the top by the right amount. With 2 columns and 5 rows, index
        // 0 gives step 1, and -1 counted back from 5 is row 4. Index 1 is not in the last row's
        // column, so it gets one more, step 3, and -2 leads to row 3.
        if (index - kColumns < 0)
            step = index + 1 + ((count - 1) % kColumns != index % kColumns ? 1 : 0);
        cursor_->PageUp(moved, count, step, false, wrap);
    } else if (RecordBrowseHeld(InputAction::Down)) {
        // The same idea downwards: with 2 columns and 5 rows, index 3 would reach 5, so the step
        // becomes 1 + 5 - 3 = 3; the sum 6, less the 5 rows, is 1, the top of that column.
        const std::int32_t step = index + kColumns < count ? kColumns : index % kColumns + count - index;
        cursor_->PageDown(moved, count, step, false, wrap);
    } else if (RecordBrowseHeld(InputAction::Left)) {
        // Sideways moves follow the list order across grid rows and do not wrap, even on a fresh
        // press.
        cursor_->Prev(moved, count, false);
    } else if (RecordBrowseHeld(InputAction::Right)) {
        cursor_->Next(moved, count, false);
    } else {
        // No direction is held, so the sound below is skipped.
        return;
    }
    PlaySe(CommonSe::Confirm);
}

void RecordBrowseGrid::OnRowClicked(std::int32_t index) {
    if (!cursor_)
        return;
    cursor_->SetIndex(index);
    PlaceCursorAndDescribe();
    PlaySe(CommonSe::Confirm);
}

void RecordBrowseGrid::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned
