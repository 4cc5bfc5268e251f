/*
 * Prepares the page's labels and preview images and looks up preview sprites by position.
 * Initialize clears everything and then shows both texts and both images; the page later narrows
 * the images to one and chooses their sprites.
 */
#include "game/menu/popups/DisplayFilterPageView.h"

#include <cstddef>

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void DisplayFilterPageView::Reset() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(firstLabel.get(), normal);
    UiViewUtil::ResetLabel(secondLabel.get(), normal);
    UiExtensions::SetComponentActive(firstPreview.get(), false);
    UiExtensions::SetComponentActive(secondPreview.get(), false);
}

void DisplayFilterPageView::ShowTexts() {
    for (const auto& [label, key] :
         {std::pair{firstLabel.get(), kFirstLabelKey}, {secondLabel.get(), kSecondLabelKey}}) {
        // Reset left the label hidden, so it is activated as well as given its text.
        UiExtensions::SetComponentActive(label, true);
        UiViewUtil::SetTextByKeyFormatted(label, key);
    }
}

void DisplayFilterPageView::ShowImages() {
    for (eng::Image* image : {firstPreview.get(), secondPreview.get()})
        if (eng::Alive(image))
            UiExtensions::SetObjectActive(image->gameObject(), true);
}

void DisplayFilterPageView::Initialize() {
    // Must precede the two Show calls, which undo its hiding.
    Reset();
    ShowTexts();
    ShowImages();
}

eng::Sprite* DisplayFilterPageView::PreviewSprite(std::int32_t position) const {
    // With 4 sprites, positions 0 to 3 are valid; -1 and 4 both give null. The negative test comes
    // before the cast to an unsigned type.
    if (position < 0 || static_cast<std::size_t>(position) >= previewSprites.size())
        return nullptr;
    return previewSprites[static_cast<std::size_t>(position)].get();
}

}  // namespace game
