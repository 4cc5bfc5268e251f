/*
 * Passes a page layer's open switch, used by its focus too, to UiExtensions.
 */
#include "game/menu/items/MenuFramePage.h"

#include "game/core/UiExtensions.h"

namespace game::items {

void MenuPageLayer::SetOpen(bool open) {
    UiExtensions::SetComponentActive(this, open);
}

}  // namespace game::items
