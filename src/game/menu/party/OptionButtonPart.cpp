/*
 * Puts the option button back to its idle look by switching two objects, passing over an unset
 * anchor element.
 */
#include "game/menu/party/OptionButtonPart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"

namespace game {

void OptionButtonPart::ShowIdle() const {
    UiExtensions::SetObjectActive(idle.get(), true);
    if (element)
        UiExtensions::SetObjectActive(element->gameObject(), false);
}

}  // namespace game
