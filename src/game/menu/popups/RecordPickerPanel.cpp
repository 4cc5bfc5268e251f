/*
 * Builds a fixed set of picture rows from the character table and keeps the cursor, the row
 * highlights and the description in step with the user's clicks. Rows report clicks to
 * OnRowClicked, which finds the row by record id, moves the cursor through SetCursor and then runs
 * one of the two actions. Positions are indices into rows, and entries there may be null or
 * destroyed, so the code reads them through RowAt. Initialize has to run first, since the cursor
 * is made on the first row's anchor.
 */
#include "game/menu/popups/RecordPickerPanel.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordPredicates.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/popups/MemberSlot.h"
#include "game/menu/popups/PickerRow.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void RecordPickerPanel::Initialize() {
    BuildRows();
    PickerRow* first = RowAt(0);
    cursor = MenuCursor::Create(first != nullptr ? first->cursorAnchor.get() : nullptr, false);
}

void RecordPickerPanel::BuildRows() {
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const RecordDictionary<CharacterRecord>* table =
        master != nullptr ? master->GetAll<CharacterRecord>() : nullptr;
    // The loop makes kRowCount entries whatever the table holds: with four records, positions 4
    // and 5 get a row with a null record. Entries are appended, so a second call would add six
    // more.
    for (std::size_t i = 0; i < kRowCount; ++i)
        rows.emplace_back(CreateRow(table != nullptr && i < table->size() ? &table->At(i) : nullptr));
}

PickerRow* RecordPickerPanel::CreateRow(const MasterRecord* record) {
    eng::GameObject* parent = eng::Alive(rowParent.get()) ? rowParent.get() : gameObject();
    auto* row = MemberSlot::CopyPrefab(kRowGroup, kRowKey, parent)->GetComponent<PickerRow>();
    if (row == nullptr)
        return nullptr;
    row->Reset();
    row->SetRecord(record);
    row->set_onClick([this](const MasterRecord* clicked) { OnRowClicked(clicked); });
    row->AddClickListener();
    return row;
}

// The position is not range-checked. One outside the rows still reaches the cursor's index, but it
// deselects every row and leaves the cursor attached where it was.
void RecordPickerPanel::SetCursor(std::int32_t position) {
    if (eng::Alive(cursor.get()))
        cursor->SetIndex(position);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (PickerRow* row = RowAt(static_cast<std::int32_t>(i)))
            row->SetSelected(static_cast<std::int32_t>(i) == position);
    PickerRow* row = RowAt(position);
    if (row != nullptr && eng::Alive(cursor.get()) && eng::Alive(row->cursorAnchor.get()))
        cursor->AttachTo(row->cursorAnchor.get(), true);
}

void RecordPickerPanel::SelectById(std::int32_t id) {
    // FindId is used rather than IndexOfId, whose 0 for a missing id could not be told from the
    // first row.
    const std::int32_t position = FindId(id);
    if (position < 0)
        throw eng::InvalidOperationException(fmt::format("RecordPickerPanel: no row holds record {}", id));
    SetCursor(position);
}

std::int32_t RecordPickerPanel::GetSelectedId() const {
    const PickerRow* row = eng::Alive(cursor.get()) ? RowAt(cursor->Index()) : nullptr;
    return row != nullptr && row->record() != nullptr ? row->record()->GetId() : 0;
}

std::int32_t RecordPickerPanel::IndexOfRecord(const MasterRecord* record) const {
    return record != nullptr ? IndexOfId(record->GetId()) : 0;
}

std::int32_t RecordPickerPanel::IndexOfId(std::int32_t id) const {
    const std::int32_t position = FindId(id);
    return position < 0 ? 0 : position;
}

void RecordPickerPanel::ShowDescriptionById(std::int32_t id) {
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const CharacterRecord* character = master != nullptr ? master->Get<CharacterRecord>(id) : nullptr;
    // A character is found only through a live master, so this one test covers both pointers.
    const Table23Record* linked =
        character != nullptr ? master->Get<Table23Record>(character->GetInt06()) : nullptr;
    // The ids come from the master tables the rows show, but a row's linked record may be missing: an empty
    // description then, rather than stopping the screen.
    if (linked == nullptr) {
        SetDescriptionText("");
        return;
    }
    const std::string& key = linked->GetString1();
    // Without a message table the key itself is shown.
    SetDescriptionText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
}

void RecordPickerPanel::SetDescriptionText(const std::string& text) {
    UiViewUtil::SetText(description.get(), text);
}

void RecordPickerPanel::SetMarkActive(bool active) {
    if (eng::GameObject* markObject = mark.get())
        markObject->SetActive(active);
}

void RecordPickerPanel::OnRowClicked(const MasterRecord* record) {
    const std::int32_t id = record != nullptr ? record->GetId() : 0;
    const std::int32_t position = FindId(id);
    // Checked before anything changes, so a refused click leaves the cursor and the description
    // alone. The null test stands on its own because the id 0 is only a filler for the message.
    if (record == nullptr || position < 0)
        throw eng::InvalidOperationException(fmt::format("RecordPickerPanel: no row holds record {}", id));
    // Read before SetCursor moves the index; afterwards each click would look like a confirm. With
    // the cursor at 2, a click on row 4 compares 4 with 2 and selects, and a second click compares
    // 4 with 4 and confirms. Without a live cursor the previous position counts as 0.
    const std::int32_t previous = eng::Alive(cursor.get()) ? cursor->Index() : 0;
    SetCursor(position);
    ShowDescriptionById(id);
    // A copy, so an action that replaces onSelect or onConfirm does not destroy the function being
    // run.
    const IdAction action = position == previous ? onConfirm : onSelect;
    if (action)
        action(id);
}

PickerRow* RecordPickerPanel::RowAt(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return nullptr;
    PickerRow* row = rows[static_cast<std::size_t>(position)].get();
    return eng::Alive(row) ? row : nullptr;
}

// When two rows hold the same id the first one wins, so a click on the later row moves the cursor
// to the earlier one.
std::int32_t RecordPickerPanel::FindId(std::int32_t id) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PickerRow* row = RowAt(static_cast<std::int32_t>(i));
        if (row != nullptr && RecordPredicates::IdEquals(row->record(), id))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace game::popups
