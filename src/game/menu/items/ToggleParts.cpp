/*
 * Switches two objects off and on again in one call, which restarts whatever in them starts on
 * being enabled; their earlier active states are not kept.
 */
#include "game/menu/items/ToggleParts.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void ToggleParts::Reset() {
    HideBoth();
    UiExtensions::SetObjectActive(first.get(), true);
    UiExtensions::SetObjectActive(second.get(), true);
}

void ToggleParts::HideBoth() {
    UiExtensions::SetObjectActive(first.get(), false);
    UiExtensions::SetObjectActive(second.get(), false);
}

}  // namespace game::items
