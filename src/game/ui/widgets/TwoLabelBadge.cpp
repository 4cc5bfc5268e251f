/*
 * Returns a badge to its hidden state with both label colours restored, and shows its root on
 * request.
 */
#include "game/ui/widgets/TwoLabelBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void TwoLabelBadge::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(caption.get(), false);
    UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(UiColorTable::kCaption));
    UiExtensions::SetComponentActive(value.get(), false);
    UiExtensions::SetColorSafe(value.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

// Only the root comes back: Reset also hid the caption and the value, so the caller shows each one
// it needs.
void TwoLabelBadge::ResetAndShow() {
    Reset();
    ShowRoot();
}

void TwoLabelBadge::ShowRoot() {
    UiExtensions::SetObjectActive(root.get(), true);
}

}  // namespace game
