/*
 * Forwards a list window's calls to the cell inside the holder, looking the cell up afresh on each
 * call so nothing is cached. SetData also writes the status line, which belongs to the holder and
 * not to the cell.
 */
#include "game/menu/party/CommandCellAdapter.h"

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/controllers/EquipEntry.h"
#include "game/menu/party/CommandCellHolder.h"
#include "game/menu/party/SlotRowView.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// Folds a missing holder and a missing cell into one null, so callers test once.
SlotRowView* CellOf(const CommandCellHolder* holder) {
    return holder != nullptr ? holder->cell.get() : nullptr;
}

}  // namespace

void CommandCellAdapter::Reset() {
    if (CommandCellHolder* target = holder.get())
        target->ResetAndShow();
}

void CommandCellAdapter::SetData(const EquipEntry* entry) {
    // No entry is written as a default one, so a reused cell does not keep its former entry.
    if (SlotRowView* cell = CellOf(holder.get()))
        cell->SetEntry(entry != nullptr ? *entry : EquipEntry{});
    // Tested apart from the cell: a holder without a cell still gets its status text.
    if (CommandCellHolder* target = holder.get()) {
        const bool carried = entry != nullptr && entry->carried;
        UiExtensions::SetTextSafe(
            target->statusLabel.get(),
            FixedText::Get(carried ? MessageKeys::CommandCellCarried : MessageKeys::CommandCellPlain));
    }
}

void CommandCellAdapter::SetSelected(bool selected) {
    if (SlotRowView* cell = CellOf(holder.get()))
        cell->SetSelected(selected);
}

eng::Text* CommandCellAdapter::GetLabel() const {
    SlotRowView* cell = CellOf(holder.get());
    return cell != nullptr ? cell->label.get() : nullptr;
}

eng::Behaviour* CommandCellAdapter::GetMarker() const {
    SlotRowView* cell = CellOf(holder.get());
    return cell != nullptr ? cell->marker.get() : nullptr;
}

eng::Text* CommandCellAdapter::GetSecondText() const {
    SlotRowView* cell = CellOf(holder.get());
    return cell != nullptr ? cell->secondText.get() : nullptr;
}

}  // namespace game
