/*
 * Prepares the detail panel's labels and icon cells and later picks which cells are visible.
 * FillIcons assigns the sprites beforehand, so ShowOnly needs nothing but the keys.
 */
#include "game/menu/grids/MapPlaceDetailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/IMapIconSource.h"
#include "game/ui/widgets/IconCell.h"

namespace game {

void MapPlaceDetailView::FillIcons(IMapIconSource* iconSet) {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetTextSafe(number3.get(), "");
    UiExtensions::SetTextSafe(number4.get(), "");
    // The panel is already hidden and the labels emptied here, so a null set only leaves the
    // cells' sprites unchanged.
    if (iconSet == nullptr)
        return;
    for (const eng::Ref<IconCell>& cell : iconCells)
        if (eng::Alive(cell.get()))
            cell->SetIcon(iconSet->GetIconSprite(cell->key), 3.0f);
}

void MapPlaceDetailView::ShowOnly(const std::vector<std::int32_t>& keys) {
    IconCell::ShowFirstOfEach(iconCells, keys);
}

}  // namespace game
