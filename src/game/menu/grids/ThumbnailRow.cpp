/*
 * Drives each pair, icon and placeholder or normal and selected frame, from one flag and its
 * opposite, so exactly one of the two is asked to show.
 */
#include "game/menu/grids/ThumbnailRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"

namespace game {

void ThumbnailRow::RefreshIcon() {
    // The entry is checked before its flag is read, so a row without one gets the placeholder.
    const bool showIcon =
        iconImage && iconImage->sprite() != nullptr && entry != nullptr && entry->GetFlagA();
    UiExtensions::SetComponentActive(iconImage.get(), showIcon);
    UiExtensions::SetObjectActive(placeholder.get(), !showIcon);
}

void ThumbnailRow::SetSelected(bool selected) {
    UiExtensions::SetObjectActive(normalFrame.get(), !selected);
    UiExtensions::SetObjectActive(selectedFrame.get(), selected);
}

}  // namespace game
