/*
 * Draws one reel symbol by swapping the image's sprite and switching the image component off and
 * on.
 */
#include "game/battle/windows/ReelItemView.h"

#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"

namespace game {

void ReelItemView::SetSymbol(std::int32_t symbol) {
    // Tested before the cast, which would turn a negative symbol into a huge index.
    if (symbol < 0 || symbol >= kSymbols || !image)
        return;
    image->set_sprite(sprites[static_cast<std::size_t>(symbol)].get());
}

void ReelItemView::RestartImage() {
    HideImage();
    ShowImage();
}

void ReelItemView::HideImage() {
    UiExtensions::SetComponentActive(image.get(), false);
}

void ReelItemView::ShowImage() {
    UiExtensions::SetComponentActive(image.get(), true);
}

}  // namespace game
