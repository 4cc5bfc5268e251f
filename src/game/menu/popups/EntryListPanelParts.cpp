/*
 * Returns the whole panel to a blank starting state in one call to Clear. ResetTexts does the text
 * and marker share and can be used alone, but it leaves the labels hidden.
 */
#include "game/menu/popups/EntryListPanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/popups/EntryListRowPart.h"
#include "game/menu/popups/EntryListSlotPart.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void EntryListPanelParts::ResetTexts() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(captionText.get(), normal);
    UiViewUtil::ResetLabel(entryText.get(), normal);
    UiViewUtil::ResetLabel(noteText.get(), normal);
    UiViewUtil::HideObject(markerObject.get());
}

void EntryListPanelParts::Clear() {
    // Runs before the Show calls, since it hides the same three labels; the marker is not shown
    // again here.
    ResetTexts();
    UiViewUtil::Show(captionText.get());
    UiViewUtil::Show(entryText.get());
    UiViewUtil::Show(noteText.get());
    for (const eng::Ref<EntryListRowPart>& row : rows)
        if (row)
            row->Reset();
    // A copy of the reference list: shortening shownRows later leaves rows whole. Null entries are
    // copied too, so positions match.
    shownRows = rows;
    for (const eng::Ref<EntryListSlotPart>& slot : slots)
        if (slot)
            slot->Reset();
    for (const eng::Ref<items::PartsPanel>& panel : panels)
        if (panel)
            panel->HideAll();
}

}  // namespace game::popups
