/*
 * Shows a list of names in a fixed set of cells and lets keys or clicks choose one. Awake makes
 * the cells and the cursor, Setup fills the cells from two master tables, and Update then turns
 * input into cursor steps, a decision or a cancel. The cursor's index is the one record of the
 * current cell; highlight and cursor position are derived from it. The chosen name is read back
 * from the cell's text and passed to onDecide.
 */
#include "game/menu/owned/NamePickerGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/NameRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

namespace {
bool NamePickerPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool NamePickerHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

const RecordDictionaryBase* NamePickerRecords(TableId id) {
    if (!MasterData::HasInstance())
        return nullptr;
    const MasterTable* table = MasterData::Instance()->GetTableById(id);
    return table != nullptr ? table->records.get() : nullptr;
}
}  // namespace

// The position is the current size of rows_, so the caller must append the row before making
// another one. Set with an empty name leaves the cell visible but blank.
NameRow* NamePickerGrid::MakeRow() {
    eng::GameObject* parent = rowParent ? rowParent.get() : gameObject();
    NameRow* row = items::MenuPartMaker::Instance().MakePart<NameRow>(kRowKey, parent);
    if (row == nullptr)
        return nullptr;
    row->Clear();
    row->Set("");
    row->position = static_cast<std::int32_t>(rows_.size());
    return row;
}

void NamePickerGrid::Awake() {
    // A cell that could not be made is stored as null, which keeps position equal to index for the
    // others. This is why the loops over rows_ test each entry.
    for (std::int32_t i = 0; i < kRowCount; ++i)
        rows_.emplace_back(MakeRow());
    // The listener holds a Ref and tests it, so a click that arrives after the grid is gone does
    // nothing.
    const eng::Ref<NamePickerGrid> self(this);
    for (const eng::Ref<NameRow>& row : rows_) {
        if (!row || !row->clickTarget)
            continue;
        const std::int32_t index = row->position;
        row->clickTarget->onClick.AddListener([self, index] {
            if (self)
                self->OnRowClicked(index);
        });
    }
    ShowTitle();
    // The cursor is created from the first cell's root. Without that root there is no cursor:
    // cursorIndex gives 0, and steps and clicks do nothing.
    if (!rows_.empty() && rows_.front() && rows_.front()->root)
        cursor_ = MenuCursor::Create(rows_.front()->root.get(), false);
    gameObject()->SetActive(false);
}

// Names come in the order of the name table. An owner whose int 6 is 3 gets the text of each
// record whose int 1 is 3; a missing table or owner gives an empty list.
std::vector<std::string> NamePickerGrid::NamesOf(std::int32_t recordId) const {
    std::vector<std::string> names;
    const RecordDictionaryBase* owners = NamePickerRecords(ownerTable);
    const MasterRecord* owner = owners != nullptr ? owners->FindRecord(recordId) : nullptr;
    const RecordDictionaryBase* candidates = NamePickerRecords(nameTable);
    if (owner == nullptr || candidates == nullptr)
        return names;
    const std::int32_t group = MasterRecord::IntOrZero(owner, 6);
    for (std::size_t i = 0; i < candidates->size(); ++i) {
        const MasterRecord& record = candidates->RecordAt(i);
        if (MasterRecord::IntOrZero(&record, 1) == group)
            names.push_back(FixedText::OfKey(record.GetString(0)));
    }
    return names;
}

// Old texts are cleared first, because SelectByName also searches hidden cells and could match a
// name left there. With 5 names cells 0 to 4 are active and the rest are not; with 14 names 12 are
// shown and 14 is returned. The cursor is not moved.
std::int32_t NamePickerGrid::Setup(std::int32_t recordId) {
    const std::vector<std::string> names = NamesOf(recordId);
    ClearTexts();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i])
            continue;
        rows_[i]->gameObject()->SetActive(i < names.size());
        if (i < names.size())
            rows_[i]->SetText(names[i]);
    }
    return static_cast<std::int32_t>(names.size());
}

void NamePickerGrid::SelectByName(const std::string& name) {
    std::int32_t found = 0;
    // Unused cells have empty texts, so searching for an empty name would land on one of them; it
    // goes to cell 0 instead.
    if (!name.empty())
        for (const eng::Ref<NameRow>& row : rows_)
            if (row && row->GetText() == name) {
                found = row->position;
                break;
            }
    if (cursor_)
        cursor_->SetIndex(found);
    PlaceCursor();
}

void NamePickerGrid::SetFocused(bool focused) {
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), focused);
    if (NameRow* row = RowAt(cursorIndex()))
        row->SetSelected(focused);
}

void NamePickerGrid::ShowTitle() {
    UiViewUtil::Show(title.get());
    UiExtensions::SetColorSafe(title.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(title.get(), FixedText::Get(kTitlePlace));
}

void NamePickerGrid::HighlightIndex(std::int32_t index) {
    for (const eng::Ref<NameRow>& row : rows_)
        if (row)
            row->SetSelected(row->position == index);
}

// Removes the highlight from each cell that has it before giving it to the cell under the cursor,
// so at most one stays lit. Flag and colour change together, as SetSelected compares only the
// flag.
void NamePickerGrid::HighlightCurrent() {
    for (const eng::Ref<NameRow>& row : rows_)
        if (row && row->highlighted()) {
            row->SetHighlightColor(false);
            row->set_highlighted(false);
        }
    NameRow* row = RowAt(cursorIndex());
    if (row != nullptr && !row->highlighted()) {
        row->SetHighlightColor(true);
        row->set_highlighted(true);
    }
}

void NamePickerGrid::PlaceCursor() {
    if (!cursor_)
        return;
    const std::int32_t index = cursor_->Index();
    // An index outside the cells hides the cursor rather than following a cell that does not
    // exist.
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size())) {
        UiExtensions::SetObjectActive(cursor_->gameObject(), false);
        return;
    }
    NameRow* row = rows_[static_cast<std::size_t>(index)].get();
    if (row != nullptr && eng::Alive(row->root.get()))
        cursor_->Follow(row->root.get());
}

void NamePickerGrid::ClearTexts() {
    for (const eng::Ref<NameRow>& row : rows_)
        if (row)
            row->SetText("");
}

NameRow* NamePickerGrid::AddRow(const std::string& text) {
    NameRow* row = MakeRow();
    if (row == nullptr)
        return nullptr;
    row->SetText(text);
    rows_.emplace_back(row);
    return row;
}

NameRow* NamePickerGrid::RowAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size()))
        return nullptr;
    return rows_[static_cast<std::size_t>(index)].get();
}

void NamePickerGrid::Decide(std::int32_t index) const {
    if (NameRow* row = RowAt(index); row != nullptr && onDecide)
        onDecide(row->GetText());
}

std::int32_t NamePickerGrid::cursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

// Setup deactivates unused cells, so this count keeps Step from moving onto them.
std::int32_t NamePickerGrid::ShownRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<NameRow>& row : rows_)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

// Highlight and cursor are refreshed before input is read, so a key step is highlighted on the
// following Update. Decide is tested after the step and therefore uses the new cell; it also wins
// over a cancel in the same frame.
void NamePickerGrid::Update() {
    HighlightCurrent();
    PlaceCursor();
    const bool pressedNow = NamePickerPressed(InputAction::Up) || NamePickerPressed(InputAction::Down) ||
                            NamePickerPressed(InputAction::Left) || NamePickerPressed(InputAction::Right);
    repeat_.TickMenu(pressedNow, [this] { Step(); });
    if (NamePickerPressed(InputAction::Decide)) {
        Decide(cursorIndex());
    } else if (NamePickerPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(CommonSe::Cancel);
    }
}

// Reads held keys, since the repeat timer calls it for repeats as well as for a new press. The
// vertical and horizontal tests are separate, so one step can move both ways. The sound plays even
// when the cursor stays at an edge.
void NamePickerGrid::Step() {
    if (!cursor_)
        return;
    const std::int32_t count = ShownRowCount();
    const auto moved = [this](std::int32_t) { PlaceCursor(); };
    // Up and down stop at the grid's edges; left and right wrap on every step.
    if (NamePickerHeld(InputAction::Up)) {
        cursor_->PageUp(moved, count, kColumns, false, false);
        PlaySe(CommonSe::Confirm);
    } else if (NamePickerHeld(InputAction::Down)) {
        cursor_->PageDown(moved, count, kColumns, false, false);
        PlaySe(CommonSe::Confirm);
    }
    if (NamePickerHeld(InputAction::Left)) {
        cursor_->Prev(moved, count, true);
        PlaySe(CommonSe::Confirm);
    } else if (NamePickerHeld(InputAction::Right)) {
        cursor_->Next(moved, count, true);
        PlaySe(CommonSe::Confirm);
    }
}

// The first click on a cell only moves the cursor, and a second one there decides. The highlight
// is refreshed at once instead of waiting for Update.
void NamePickerGrid::OnRowClicked(std::int32_t index) {
    if (!cursor_)
        return;
    if (index == cursor_->Index()) {
        Decide(index);
        return;
    }
    cursor_->SetIndex(index);
    PlaceCursor();
    HighlightCurrent();
    PlaySe(CommonSe::Confirm);
}

void NamePickerGrid::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned
