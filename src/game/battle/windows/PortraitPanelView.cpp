/*
 * Switches the panel's three groups by comparing each with the wanted one, so a reset starts with
 * all of them hidden.
 */
#include "game/battle/windows/PortraitPanelView.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void PortraitPanelView::ShowOnly(const eng::GameObject* group) {
    // Missing parts are skipped, and null matches none of the others, so a null group hides them
    // all.
    for (eng::GameObject* part : {plateGroup.get(), portraitGroup.get(), bannerGroup.get()})
        if (part != nullptr)
            part->SetActive(part == group);
}

void PortraitPanelView::Reset() {
    ShowOnly(nullptr);
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void PortraitPanelView::ResetAndShowLabel() {
    Reset();
    if (nameLabel)
        nameLabel->gameObject()->SetActive(true);
}

}  // namespace game
