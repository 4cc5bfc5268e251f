#pragma once

#include <memory>

#include "game/core/mapfile/LayerEffectSet.h"
#include "game/core/mapfile/MapLayerProperties.h"
#include "game/core/mapfile/TileMapDocument.h"

namespace game {

// The typed property sets of a map's layer set: the properties layer's list as MapLayerProperties (defaults
// when the map has no such layer) and the effects layer's list as a LayerEffectSet (none without that layer).
struct MapLayerPropertySets {
    static constexpr const char* kPropertiesLayer = "ground";
    static constexpr const char* kEffectsLayer = "upper";

    static MapLayerPropertySets FromMap(const TileMapDocument& map);

    std::shared_ptr<const MapLayerProperties> properties;
    std::shared_ptr<const LayerEffectSet> effects;
};

}  // namespace game
