/*
 * Shows a full-screen overlay by switching its root on and fitting a rect to the current screen
 * size. The size is read once per Layout call, so a later resolution change needs another call.
 */
#include "game/menu/items/ScreenOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void ScreenOverlay::Layout() {
    UiExtensions::SetObjectActive(root.get(), false);
    if (inner)
        UiExtensions::SetObjectActive(inner->gameObject(), false);
    UiExtensions::SetObjectActive(root.get(), true);
    if (!rect)
        return;
    // World position goes first, since it rewrites the local one: under an unrotated, unscaled
    // parent at z 100 the world origin gives local z -100, which the next step flattens to 0.
    rect->set_position(eng::Vector3(0.0f, 0.0f, 0.0f));
    const eng::Vector3 local = rect->localPosition();
    rect->set_localPosition(eng::Vector3(local.x, local.y, 0.0f));
    rect->set_sizeDelta(
        eng::Vector2(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())));
}

void ScreenOverlay::Hide() {
    UiExtensions::SetObjectActive(root.get(), false);
}

}  // namespace game::items
