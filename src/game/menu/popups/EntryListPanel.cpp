/*
 * Flips between an entry's plain and alternate text, then redraws the label and arrow from the new
 * state.
 */
#include "game/menu/popups/EntryListPanel.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/EntryListPanelParts.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/ItemListScreenBase.h"

namespace game::popups {

void EntryListPanel::ToggleAltText() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
    // Flipped before the parts check, so the state changes even when there is nothing to draw on.
    altText_ = !altText_;
    EntryListPanelParts* shown = parts.get();
    if (shown == nullptr)
        return;
    ItemListScreenBase::SetRowText(currentIndex, entries, nullptr, shown->entryText.get(), altText_);
    // The angle is absolute, 180 or 0, so repeated toggles do not add up.
    if (eng::Transform* arrow = shown->directionArrow.get())
        arrow->SetLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, altText_ ? kAltArrowAngle : 0.0f));
}

}  // namespace game::popups
