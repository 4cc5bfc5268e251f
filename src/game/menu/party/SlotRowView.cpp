/*
 * Paints one row from an entry: SetEntry handles the name and marker, while SetSelected handles
 * the colour, so filling a row again does not change its highlight.
 */
#include "game/menu/party/SlotRowView.h"

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void SlotRowView::SetEntry(const EquipEntry& entry) {
    // Stored before the name check, so entry() also gives back an entry without a name.
    entry_ = entry;
    eng::Behaviour* mark = marker.get();
    if (entry.nameKey.empty()) {
        UiExtensions::SetTextSafe(label.get(), "");
        UiExtensions::SetComponentActive(mark, false);
        return;
    }
    // Without a message table the name is blank, but the marker still follows the entry's command.
    UiExtensions::SetTextSafe(
        label.get(), MessageTable::HasInstance() ? MessageTable::Instance()->Get(entry.nameKey, true) : "");
    const bool command = entry.kind7Detail != nullptr;
    UiExtensions::SetComponentActive(mark, command);
    if (mark != nullptr)
        mark->set_enabled(command);
}

void SlotRowView::SetSelected(bool selected) {
    UiExtensions::SetColorSafe(
        label.get(), UiColorTable::GetColor(selected ? UiColorTable::kHighlight : UiColorTable::kNormalText));
    selected_ = selected;
}

// Only the label changes; entry() and selected() keep their values.
void SlotRowView::Clear() {
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace game
