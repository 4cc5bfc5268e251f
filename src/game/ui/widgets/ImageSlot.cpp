/*
 * Passes a sprite and a fill amount through to one image, with the check for a missing image
 * gathered in Required.
 */
#include "game/ui/widgets/ImageSlot.h"

#include "engine/core/Errors.h"
#include "game/core/UiExtensions.h"

namespace game {

eng::Image& ImageSlot::Required() const {
    if (!image)
        throw eng::NullReferenceException("ImageSlot has no image");
    return *image;
}

void ImageSlot::ShowSprite(eng::Sprite* sprite) {
    eng::Image& target = Required();
    UiExtensions::SetComponentActive(&target, true);
    target.set_sprite(sprite);
}

eng::Sprite* ImageSlot::GetSprite() const {
    return Required().sprite();
}

void ImageSlot::Restart() {
    // Hands on the pointer without going through Required, so a missing image does not raise that
    // exception here.
    UiExtensions::SetComponentActive(image.get(), false);
    UiExtensions::SetComponentActive(image.get(), true);
}

float ImageSlot::GetValue() const {
    return Required().fillAmount();
}

void ImageSlot::SetValue(float value) {
    Required().set_fillAmount(value);
}

}  // namespace game
