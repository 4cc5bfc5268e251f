/*
 * Switches the scroll view, the cursor's parent and both indicators as one group, so a call never
 * leaves the frame half shown.
 */
#include "game/menu/grids/ScrollFrameParts.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

void SetFrameShown(const ScrollFrameParts& parts, bool shown) {
    UiExtensions::SetComponentActive(parts.scrollView.get(), shown);
    UiExtensions::SetObjectActive(parts.cursorParent.get(), shown);
    UiExtensions::SetObjectActive(parts.moreAbove.get(), shown);
    UiExtensions::SetObjectActive(parts.moreBelow.get(), shown);
}

}  // namespace

void ScrollFrameParts::Hide() const {
    SetFrameShown(*this, false);
}

void ScrollFrameParts::Refresh() const {
    // The hide comes first because activating a part that is already active would restart nothing.
    SetFrameShown(*this, false);
    SetFrameShown(*this, true);
}

}  // namespace game
