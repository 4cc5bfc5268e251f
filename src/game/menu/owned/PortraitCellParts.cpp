/*
 * Empties the name and switches the picture off or on: Reset ends with the picture on, while Clear
 * leaves it off until ShowPicture or Reset is called.
 */
#include "game/menu/owned/PortraitCellParts.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

void PortraitCellParts::Reset() const {
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetComponentActive(image.get(), false);
    UiExtensions::SetComponentActive(image.get(), true);
}

void PortraitCellParts::Clear() const {
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetComponentActive(image.get(), false);
}

void PortraitCellParts::ShowPicture() const {
    UiExtensions::SetComponentActive(image.get(), true);
}

}  // namespace game::owned
