/*
 * Shows or hides the target by overwriting its whole local position, so an offset set elsewhere
 * survives neither call.
 */
#include "game/ui/widgets/OffscreenToggleView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void OffscreenToggleView::SetVisible(bool show) {
    if (!target)
        return;
    target->transform()->set_localPosition(show ? eng::Vector3{0, 0, 0} : eng::Vector3{kHiddenX, 0, 0});
}

}  // namespace game
