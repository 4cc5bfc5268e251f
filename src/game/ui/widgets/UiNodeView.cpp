/*
 * Switches a row between its looks by toggling two components.
 */
#include "game/ui/widgets/UiNodeView.h"

#include "game/core/UiExtensions.h"

namespace game {

bool UiNodeView::ShowNormalOnly() {
    HideBoth();
    return ShowNormal();
}

void UiNodeView::HideBoth() {
    UiExtensions::SetComponentActive(normalPart.get(), false);
    UiExtensions::SetComponentActive(markPart.get(), false);
}

bool UiNodeView::ShowNormal() {
    if (!normalPart)
        return false;
    UiExtensions::SetComponentActive(normalPart.get(), true);
    return true;
}

// Leaves the normal part alone, so a marked row can show both. The result tells whether a mark
// part exists, not whether it is now shown.
bool UiNodeView::SetMarkActive(bool active) {
    if (!markPart)
        return false;
    UiExtensions::SetComponentActive(markPart.get(), active);
    return true;
}

}  // namespace game
