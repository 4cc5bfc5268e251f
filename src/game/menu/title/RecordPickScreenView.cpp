/*
 * Brings the pick screen to its starting look; an empty row slot, or a row whose object is no
 * longer alive, is passed over.
 */
#include "game/menu/title/RecordPickScreenView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::title {

void RecordPickScreenView::Initialize() {
    UiExtensions::SetObjectActive(upArrow.get(), false);
    UiExtensions::SetObjectActive(downArrow.get(), false);
    for (const auto& row : commandRows)
        if (eng::Alive(row.get()))
            row->Reset();
}

}  // namespace game::title
