/*
 * Switches the page decorations on or off by index; an index past the six parts is ignored, and
 * HideAll uses the same path.
 */
#include "game/menu/items/OptionPageDecor.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void OptionPageDecor::SetPartActive(std::size_t index, bool on) {
    if (index < parts.size())
        UiExtensions::SetObjectActive(parts[index].get(), on);
}

void OptionPageDecor::HideAll() {
    for (std::size_t i = 0; i < parts.size(); ++i)
        SetPartActive(i, false);
}

}  // namespace game::items
