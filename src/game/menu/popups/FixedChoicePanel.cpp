/*
 * Builds a two-choice panel on ChoicePanelBase, with yes and no as the default texts. Both click
 * handlers hand the index to the base's HandleClick and differ only in the confirm callback they
 * pass.
 */
#include "game/menu/popups/FixedChoicePanel.h"

#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/ChoiceRow.h"
#include "game/system/messages/FixedText.h"

namespace game {

FixedChoicePanel::FixedChoicePanel() : keys{MessageKeys::Yes, MessageKeys::No} {}

void FixedChoicePanel::Initialize() {
    // Stops at the shorter of rows and keys, so a third row would stay untouched. A row whose text
    // is empty is skipped and gets no click handler.
    for (std::size_t i = 0; i < rows.size() && i < keys.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (!eng::Alive(row))
            continue;
        const std::string text = FixedText::Get(keys[i]);
        if (text.empty())
            continue;
        row->Initialize();
        // The callbacks hold a bare this pointer, so the panel must outlive its rows' clicks.
        if (row->kind == 2)
            row->Setup(static_cast<std::int32_t>(i), text,
                       [this](std::int32_t index) { OnKind2RowClicked(index); });
        else
            row->Setup(static_cast<std::int32_t>(i), text,
                       [this](std::int32_t index) { OnRowClicked(index); });
    }
    CreateCursor();
}

void FixedChoicePanel::OnRowClicked(std::int32_t index) {
    HandleClick(index, onConfirm, onSelect);
}

void FixedChoicePanel::OnKind2RowClicked(std::int32_t index) {
    HandleClick(index, onKind2Confirm, onSelect);
}

void FixedChoicePanel::ShowCursorAt(std::int32_t index) {
    UiExtensions::SetComponentActive(highlightMark.get(), true);
    SetCursor(index);
}

void FixedChoicePanel::HideMark() {
    UiExtensions::SetComponentActive(highlightMark.get(), false);
}

}  // namespace game
