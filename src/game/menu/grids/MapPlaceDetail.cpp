/*
 * Fills the map screen's detail panel from the selected row. Initialize obtains the icon set and
 * has the view give its cells their sprites; Show then either hides the panel or writes the labels
 * and picks the cells for the entry.
 */
#include "game/menu/grids/MapPlaceDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MapPlaceDetailView.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/ui/managers/PopupPrefabLoad.h"
#include "game/ui/managers/SpriteIconSet.h"

namespace game {

void MapPlaceDetail::Initialize() {
    // An icon set that is already there is kept, so a second call makes no second copy. With an
    // empty name none is made, and the view is filled with a null set.
    if (!iconSet && !iconSetName.empty()) {
        eng::GameObject* made =
            PopupPrefabLoad::Instantiate(TypeName(), iconSetGroup, iconSetName, gameObject());
        if (made != nullptr) {
            iconSet = made->GetComponent<SpriteIconSet>();
            // Build has to run before FillIcons below asks the set for its sprites.
            if (!iconSet)
                PopupPrefabLoad::ReportFailure(TypeName(), iconSetGroup, iconSetName, "has no icon set");
            else
                iconSet->Build();
        }
    }
    if (MapPlaceDetailView* parts = view.get(); eng::Alive(parts))
        parts->FillIcons(iconSet.get());
}

void MapPlaceDetail::Show(const MapPlaceRow* row) {
    MapPlaceDetailView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // For a place row the entry pointer is not read at all; the row then counts as having no
    // detail, just like a null row.
    const MapScreenEntry* entry = row != nullptr && row->kind ? row->entry.get() : nullptr;
    if (entry == nullptr) {
        UiExtensions::SetObjectActive(parts->root.get(), false);
        return;
    }
    UiExtensions::SetObjectActive(parts->root.get(), true);
    UiExtensions::SetTextSafe(parts->nameLabel.get(), row->text);
    UiExtensions::SetTextSafe(parts->number1.get(), std::to_string(entry->numberA));
    UiExtensions::SetTextSafe(parts->number2.get(), std::to_string(entry->numberC));
    UiExtensions::SetTextSafe(parts->number3.get(), std::to_string(entry->numberB));
    UiExtensions::SetTextSafe(parts->number4.get(), std::to_string(entry->numberD));
    parts->ShowOnly(entry->iconKeys);
}

}  // namespace game
