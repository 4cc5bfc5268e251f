/*
 * Sets a picker row's parts to their empty state: Reset ends with the picture visible, while Clear
 * leaves it hidden.
 */
#include "game/menu/popups/PickerRowView.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void PickerRowView::Reset() {
    Clear();
    ShowPicture();
}

void PickerRowView::Clear() {
    if (nameLabel)
        nameLabel->set_text("");
    UiViewUtil::Hide(picture.get());
}

void PickerRowView::ShowPicture() {
    UiViewUtil::Show(picture.get());
}

}  // namespace game::popups
