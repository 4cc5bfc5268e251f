/*
 * Brings a row of icon toggles and its title label back to their starting look, skipping empty
 * toggle entries.
 */
#include "game/ui/managers/IconToggleRowView.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void IconToggleRowView::ResetTitle() {
    UiViewUtil::ResetLabel(titleLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void IconToggleRowView::ShowAll() {
    for (const eng::Ref<IconToggleView>& toggle : toggles)
        if (toggle)
            UiExtensions::SetComponentActive(toggle->image.get(), true);
}

void IconToggleRowView::Refresh() {
    ResetTitle();
    // Must follow ResetTitle, which leaves the label hidden.
    UiExtensions::SetComponentActive(titleLabel.get(), true);
    // Images are activated before the toggles refresh, so each toggle's own Refresh has the last
    // word.
    ShowAll();
    for (const eng::Ref<IconToggleView>& toggle : toggles)
        if (toggle)
            toggle->Refresh();
}

}  // namespace game
