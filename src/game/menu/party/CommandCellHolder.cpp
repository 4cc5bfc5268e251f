/*
 * Clears a command cell and its status line, and can show the emptied line again.
 */
#include "game/menu/party/CommandCellHolder.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/SlotRowView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CommandCellHolder::Reset() {
    if (SlotRowView* row = cell.get())
        row->Clear();
    UiViewUtil::ResetLabel(statusLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void CommandCellHolder::ResetAndShow() {
    // Reset hides the line, so it has to run before Show.
    Reset();
    UiViewUtil::Show(statusLabel.get());
}

}  // namespace game
