/*
 * Applies a map marker's sprite, placement, visibility and animation to its parts. Position moves
 * this component's own transform, while rotation turns only the image, so the marker's other parts
 * keep their direction.
 */
#include "game/ui/widgets/MapMarkerIcon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"

namespace game {

void MapMarkerIcon::RegisterCopier() {
    // The static's initialiser runs once, so repeated calls register the copier a single time.
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<MapMarkerIcon>(
            {}, &MapMarkerIcon::image, &MapMarkerIcon::cursorAnchor, &MapMarkerIcon::animator,
            &MapMarkerIcon::animatedPart);
        return true;
    }();
    (void)registered;
}

void MapMarkerIcon::SetSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(image.get(), sprite);
}

void MapMarkerIcon::SetLocalPosition(const eng::Vector3& position) {
    transform()->set_localPosition(position);
}

void MapMarkerIcon::SetRotation(const eng::Quaternion& rotation) {
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        shown->transform()->set_localRotation(rotation);
}

void MapMarkerIcon::SetImageEnabled(bool enabled) {
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        shown->set_enabled(enabled);
}

void MapMarkerIcon::SetAnimating(bool on) {
    eng::Animator* anim = animator.get();
    if (eng::Alive(anim))
        anim->set_enabled(on);
    UiExtensions::SetObjectActive(animatedPart.get(), on);
    // Time 0 on layer 0 rewinds the state the animator is in, whichever that is, without naming
    // it.
    if (!on && eng::Alive(anim))
        anim->Play(anim->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
}

// Deactivates whole objects, whereas SetImageEnabled switches only the image component; enabling
// the component therefore does not bring a hidden icon back.
void MapMarkerIcon::Hide() {
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        UiExtensions::SetObjectActive(shown->gameObject(), false);
    UiExtensions::SetObjectActive(cursorAnchor.get(), false);
}

}  // namespace game
