/*
 * Tells the component copiers what a copy of each map view type takes from its original. A
 * registration gives a function for plain values, left empty where there are none to assign,
 * followed by pointers to the members that refer to other parts or assets. It has to run before
 * prefabs holding these components are copied.
 */
#include "game/ui/managers/AreaMapPrefabCopies.h"

#include "engine/core/Instantiate.h"
#include "game/ui/managers/MapBackgroundView.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/MiniMapView.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

void RegisterAreaMapPrefabCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<SpriteWidget>({}, &SpriteWidget::image);
    // The icon set's atlas is an asset the copies share; its sprites are fetched by each copy's Build.
    ComponentCopiers::RegisterParts<SpriteIconSet>(
        [](const SpriteIconSet& original, SpriteIconSet& copy) {
            // These three are plain settings, so they are assigned by hand, while the atlas goes
            // through the member list.
            copy.atlasAddress = original.atlasAddress;
            copy.kindNames = original.kindNames;
            copy.indexNames = original.indexNames;
        },
        &SpriteIconSet::atlas);
    // The press action is the overlay's, set by its Setup.
    ComponentCopiers::RegisterParts<MapBackgroundView>({}, &MapBackgroundView::backgroundImage);
    // The slot prefab and the slot parent are listed along with the images, so a copied overlay
    // gets both what it makes slots from and where they go.
    ComponentCopiers::RegisterParts<MapMarkerOverlay>(
        {}, &MapMarkerOverlay::background, &MapMarkerOverlay::slotPrefab, &MapMarkerOverlay::slotParent,
        &MapMarkerOverlay::mirrorRect, &MapMarkerOverlay::sideImage);
    // Both marker templates are listed, the general one and the player's, beside the two textures
    // and the parent for markers.
    ComponentCopiers::RegisterParts<MiniMapView>({}, &MiniMapView::mapImage, &MiniMapView::frameGraphic,
                                                 &MiniMapView::markerParent, &MiniMapView::frameTexture,
                                                 &MiniMapView::maskTexture, &MiniMapView::markerTemplate,
                                                 &MiniMapView::playerMarkerTemplate);
}

}  // namespace game
