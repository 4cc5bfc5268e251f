/*
 * Resets the inner row and the caption together, either leaving the caption hidden or showing it.
 */
#include "game/menu/party/CaptionedTabRowView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/TabRow.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CaptionedTabRowView::Reset() {
    if (TabRow* inner = row.get())
        inner->Reset();
    UiViewUtil::ResetLabel(caption.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void CaptionedTabRowView::ResetAndShow() {
    // Reset hides the caption, so the show has to follow it.
    Reset();
    UiViewUtil::Show(caption.get());
}

}  // namespace game
