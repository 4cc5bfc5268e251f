#include "game/menu/popups/TextChoiceList.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/popups/MemberSlot.h"
#include "game/menu/popups/TextChoiceHeader.h"
#include "game/menu/popups/TextChoiceRow.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::popups {

void TextChoiceList::Initialize() {
    if (TextChoiceHeader* title = header.get())
        title->Initialize();
    CreateRows();
    UiExtensions::SetComponentActive(this, false);
    if (rows.empty())
        throw eng::ArgumentOutOfRangeException("TextChoiceList: no rows were made");
    TextChoiceRow* first = RowAt(0);
    cursor = MenuCursor::Create(first != nullptr ? first->GetIconObject() : nullptr, false);
}

void TextChoiceList::Setup(std::int32_t recordId) {
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const CharacterRecord* character = master != nullptr ? master->Get<CharacterRecord>(recordId) : nullptr;
    ClearRows();
    std::vector<std::string> texts;
    // A character id the tables lack links to no name: every row hidden rather than a stop.
    const RecordDictionary<Table23Record>* names =
        character != nullptr ? master->GetAll<Table23Record>() : nullptr;
    if (names != nullptr)
        for (const Table23Record& name : *names)
            if (name.GetInt(1) == character->GetInt06()) {
                const std::string& key = name.GetString0();
                texts.push_back(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
            }
    value_ = texts.empty() ? std::nullopt : std::optional<std::string>(texts.front());
    for (std::size_t i = 0; i < kRowCount && i < rows.size(); ++i) {
        TextChoiceRow* row = RowAt(i);
        if (row == nullptr)
            continue;
        const bool shown = i < texts.size() && !texts[i].empty();
        if (shown)
            row->SetValue(texts[i]);
        UiExtensions::SetComponentActive(row, shown);
    }
}

void TextChoiceList::CreateRows() {
    for (std::size_t i = 0; i < kRowCount; ++i)
        rows.emplace_back(CreateRow(""));
}

TextChoiceRow* TextChoiceList::CreateRow(const std::string& text) {
    eng::GameObject* parent = eng::Alive(rowParent.get()) ? rowParent->gameObject() : gameObject();
    auto* row = MemberSlot::CopyPrefab(kRowGroup, kRowKey, parent)->GetComponent<TextChoiceRow>();
    if (row != nullptr)
        row->Setup(text, [this](const std::string& clicked) { OnRowClicked(clicked); });
    return row;
}

void TextChoiceList::ClearRows() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TextChoiceRow* row = RowAt(i))
            row->SetValue("");
}

void TextChoiceList::ClearValue() {
    value_ = std::string();
}

void TextChoiceList::SetCursorIndex(std::int32_t index) {
    PlaceCursor(index);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TextChoiceRow* row = RowAt(i))
            row->SetMarked(false);
}

void TextChoiceList::SelectByText(const std::optional<std::string>& text) {
    if (!text.has_value())
        return;
    PlaceCursor(text->empty() ? 0 : PositionOf(*text));
}

void TextChoiceList::ClearSelection() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TextChoiceRow* row = RowAt(i))
            row->SetSelected(false);
}

void TextChoiceList::SetCursorVisible(bool visible) {
    UiExtensions::SetComponentActive(cursor.get(), visible);
}

void TextChoiceList::SetRowsInteractable(bool interactable) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TextChoiceRow* row = RowAt(i))
            row->SetInteractable(interactable);
}

std::string TextChoiceList::GetSelectedText() const {
    const std::int32_t index = CursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw eng::ArgumentOutOfRangeException(
            fmt::format("TextChoiceList: row {} of {} asked for", index, rows.size()));
    const TextChoiceRow* row = RowAt(static_cast<std::size_t>(index));
    return row != nullptr ? row->GetLabelText() : std::string();
}

void TextChoiceList::InvokeDecided() {
    if (value_.has_value() && onDecided) {
        const TextAction action = onDecided;
        action(*value_);
    }
}

void TextChoiceList::OnRowClicked(const std::string& text) {
    const std::int32_t clicked = PositionOf(text);
    value_ = text;
    const std::int32_t previous = CursorIndex();
    SelectByText(text);
    const TextAction action = clicked == previous ? onDecided : onSelectionChanged;
    if (action)
        action(text);
}

TextChoiceRow* TextChoiceList::RowAt(std::size_t position) const {
    TextChoiceRow* row = position < rows.size() ? rows[position].get() : nullptr;
    return eng::Alive(row) ? row : nullptr;
}

std::int32_t TextChoiceList::CursorIndex() const {
    return eng::Alive(cursor.get()) ? cursor->Index() : 0;
}

std::int32_t TextChoiceList::PositionOf(const std::string& text) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const TextChoiceRow* row = RowAt(i); row != nullptr && row->GetLabelText() == text)
            return static_cast<std::int32_t>(i);
    return 0;
}

void TextChoiceList::PlaceCursor(std::int32_t index) {
    if (eng::Alive(cursor.get()))
        cursor->SetIndex(index);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TextChoiceRow* row = RowAt(i)) {
            const bool selected = static_cast<std::int32_t>(i) == index;
            row->SetSelected(selected);
            if (selected && eng::Alive(cursor.get()) && eng::Alive(row->GetIconObject()))
                cursor->AttachTo(row->GetIconObject(), true);
        }
}

}  // namespace game::popups
