/*
 * Forwards the look of one slot line to its icon label, which holds both text and icon; a missing
 * label turns the guarded calls into no-ops.
 */
#include "game/menu/popups/EquipSlotRowView.h"

#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::popups {

void EquipSlotRowView::Clear() {
    if (IconLabelView* label = iconLabel.get())
        label->Clear();
}

void EquipSlotRowView::SetText(const std::string& text) {
    TextMarkup::SetTextStripped(iconLabel.get(), text, false);
}

void EquipSlotRowView::SetIcon(eng::Sprite* sprite) {
    if (IconLabelView* label = iconLabel.get())
        label->SetIcon(sprite);
}

void EquipSlotRowView::SetColor(std::uint32_t packedColour) {
    if (IconLabelView* label = iconLabel.get())
        label->SetColor(packedColour);
}

// Goes past the label to its icon, whose colour setter takes an unpacked colour, unlike the
// label's own SetColor.
void EquipSlotRowView::SetGraphicColor(std::uint32_t packedColour) {
    if (IconLabelView* label = iconLabel.get())
        UiExtensions::SetGraphicColorSafe(label->icon.get(), UiColorTable::Unpack(packedColour));
}

}  // namespace game::popups
