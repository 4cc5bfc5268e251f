/*
 * Blanks and recolours a command's caption label; ResetLabel builds on ClearLabel and leaves the
 * label ready for a new text.
 */
#include "game/menu/popups/ShopCommandButtonView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void ShopCommandButtonView::ResetLabel() {
    ClearLabel();
    // ClearLabel has just hidden the label, so without this a caption written later would stay
    // unseen.
    UiExtensions::SetComponentActive(label.get(), true);
}

void ShopCommandButtonView::ClearLabel() {
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void ShopCommandButtonView::SetLabelColor(const eng::Color& colour) {
    UiExtensions::SetColorSafe(label.get(), colour);
}

}  // namespace game
