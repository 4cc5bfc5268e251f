/*
 * Hides the group's images one by one and leaves the list itself unchanged.
 */
#include "game/ui/widgets/IconSlotGroup.h"

#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"

namespace game {

void IconSlotGroup::HideAll() {
    for (const eng::Ref<eng::Image>& image : images)
        UiExtensions::SetComponentActive(image.get(), false);
}

}  // namespace game
