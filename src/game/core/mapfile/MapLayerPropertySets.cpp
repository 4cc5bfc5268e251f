/*
 * Looks up two layers by fixed name and turns their property lists into shared, read-only sets. A
 * missing first layer still yields a set of defaults, so only effects can be null.
 */
#include "game/core/mapfile/MapLayerPropertySets.h"

namespace game {

MapLayerPropertySets MapLayerPropertySets::FromMap(const TileMapDocument& map) {
    MapLayerPropertySets sets;
    const MapLayerRecord* first = map.FindLayer(kPropertiesLayer);
    sets.properties = std::make_shared<const MapLayerProperties>(
        first != nullptr ? first->properties : std::vector<MapProperty>());
    if (const MapLayerRecord* second = map.FindLayer(kEffectsLayer))
        sets.effects = std::make_shared<const LayerEffectSet>(second->properties);
    return sets;
}

}  // namespace game
