/*
 * Returns the shared parts of an item list screen to their blank look and hands out the member
 * rows that exist.
 */
#include "game/menu/popups/ItemListScreenView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/ValueTab.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void ItemListScreenView::Reset() {
    for (const eng::Ref<eng::Text>& label : labels)
        UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
    for (const eng::Ref<items::PartsPanel>& panel : headerPanels)
        if (eng::Alive(panel.get()))
            panel->HideAll();
    // MemberRows has already dropped the missing rows, so no check is needed here.
    for (StorageMemberRow* row : MemberRows())
        row->Prepare();
    for (const eng::Ref<ValueTab>& tab : tabButtons)
        if (eng::Alive(tab.get()))
            tab->Setup();
}

// Later rows move up over a missing one: slots a, none, c give a, c, so positions can differ from
// memberRows.
std::vector<StorageMemberRow*> ItemListScreenView::MemberRows() const {
    std::vector<StorageMemberRow*> rows;
    for (const eng::Ref<StorageMemberRow>& row : memberRows)
        if (eng::Alive(row.get()))
            rows.push_back(row.get());
    return rows;
}

}  // namespace game::popups
