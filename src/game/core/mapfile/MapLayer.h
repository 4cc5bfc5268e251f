#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapLayerSettings.h"
#include "game/core/mapfile/TileAnimation.h"

namespace game {

// One runtime layer of a map's tile grid: a tile per quad of the grid, what its name says (sorting layer,
// order, kind; see MapLayerNames) and its settings from the layer record's custom properties.
class MapLayer {
public:
    using TileUsage = std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>>;

    // A tile layer: its tiles, the builder's tile usage table and the draw properties (empty names take
    // the two defaults).
    MapLayer(const MapLayerRecord& record, std::vector<std::shared_ptr<TileAnimation>> layerTiles,
             std::shared_ptr<TileUsage> usage, const std::string& defaultNameA,
             const std::string& defaultNameB);
    // A layer built from its record alone (kept as the source) with its settings.
    MapLayer(std::shared_ptr<MapLayerRecord> record, std::int32_t index);

    // animatedTiles = the animated tiles of the array, in order (null when there are none).
    void CollectAnimatedTiles(const std::vector<std::shared_ptr<TileAnimation>>& from);
    void Release();

    std::vector<std::shared_ptr<TileAnimation>> tiles;
    std::shared_ptr<std::vector<std::shared_ptr<TileAnimation>>> animatedTiles;
    std::shared_ptr<TileUsage> tileUsage;
    std::int32_t sortingLayer = 0;
    std::string name;
    std::int32_t order = 0;
    std::int32_t kind = 0;
    std::shared_ptr<MapLayerRecord> source;
    std::shared_ptr<MapLayerSettings> settings;
    LayerDrawProperties drawProperties;
    bool hasAnimatedTiles = false;

private:
    void SetName(const std::string& layerName);
};

}  // namespace game
