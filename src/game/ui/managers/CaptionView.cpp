/*
 * Shows and hides a caption, an image and a frame together. Show runs Reset first, so it starts
 * from the same state whatever came before, and sets the text last.
 */
#include "game/ui/managers/CaptionView.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr std::int32_t kCaptionViewText = 25;
}

void CaptionView::Reset() {
    UiExtensions::SetComponentActive(image.get(), false);
    UiExtensions::SetObjectActive(frame.get(), false);
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void CaptionView::Show() {
    Reset();
    // Reset has just hidden all three parts, so each must be made active again.
    UiExtensions::SetComponentActive(captionLabel.get(), true);
    UiExtensions::SetComponentActive(image.get(), true);
    UiExtensions::SetObjectActive(frame.get(), true);
    SetCaption();
}

void CaptionView::SetCaption() {
    UiViewUtil::SetTextByKeyFormatted(captionLabel.get(), MessageKeys::At(kCaptionViewText));
}

}  // namespace game
