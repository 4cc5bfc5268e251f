/*
 * Passes a slot's picture changes on to the image widget and the shared show/hide helpers, so the
 * view keeps no visibility state of its own.
 */
#include "game/menu/popups/MemberSlotView.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "game/menu/popups/SlotChoiceRow.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void MemberSlotView::SetSprite(const eng::Sprite* sprite) {
    // Sprite and picture are both dereferenced below, so either one missing turns the call into a
    // no-op.
    if (sprite != nullptr && picture)
        picture->set_texture(sprite->texture());
}

void MemberSlotView::Restart() {
    HidePicture();
    ShowPicture();
}

void MemberSlotView::SetPictureVisible(bool visible) {
    if (visible)
        ShowPicture();
    else
        HidePicture();
}

void MemberSlotView::ShowPicture() {
    UiViewUtil::Show(picture.get());
}

void MemberSlotView::HidePicture() {
    UiViewUtil::Hide(picture.get());
}

}  // namespace game
