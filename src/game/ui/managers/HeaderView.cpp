/*
 * Resets, shows and recolours a header's two labels through shared helpers and the colour table.
 * Clear must run Reset before it activates the labels, since Reset leaves them hidden; SetEnabled
 * changes the caption's colour only.
 */
#include "game/ui/managers/HeaderView.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void HeaderView::Reset() {
    UiViewUtil::ResetLabel(titleLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kDimmed));
}

void HeaderView::Clear() {
    Reset();
    UiExtensions::SetComponentActive(titleLabel.get(), true);
    UiExtensions::SetComponentActive(captionLabel.get(), true);
}

void HeaderView::SetEnabled(bool on) {
    UiExtensions::SetColorSafe(
        captionLabel.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

}  // namespace game
