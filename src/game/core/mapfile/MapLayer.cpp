/*
 * Builds a runtime layer either from finished tiles with draw properties or from a shared record
 * with settings. Both ways take sorting layer, order and kind from the name through SetName, so
 * these four fields agree.
 */
#include "game/core/mapfile/MapLayer.h"

#include "game/core/mapfile/MapLayerNames.h"

namespace game {

void MapLayer::SetName(const std::string& layerName) {
    name = layerName;
    sortingLayer = MapLayerNames::SortingLayerOf(layerName);
    order = MapLayerNames::OrderOf(layerName);
    kind = MapLayerNames::KindOf(layerName);
}

MapLayer::MapLayer(const MapLayerRecord& record, std::vector<std::shared_ptr<TileAnimation>> layerTiles,
                   std::shared_ptr<TileUsage> usage, const std::string& defaultNameA,
                   const std::string& defaultNameB)
    : tiles(std::move(layerTiles)), tileUsage(std::move(usage)) {
    SetName(record.name);
    PropertyApplier::Apply(drawProperties, record.properties);
    // Defaults are filled in after the properties, so a name given by the record wins.
    if (drawProperties.nameA.empty())
        drawProperties.nameA = defaultNameA;
    if (drawProperties.nameB.empty())
        drawProperties.nameB = defaultNameB;
    // Reads the member, because layerTiles has already been moved from.
    CollectAnimatedTiles(tiles);
}

MapLayer::MapLayer(std::shared_ptr<MapLayerRecord> record, std::int32_t index) : source(std::move(record)) {
    // Without a record the layer keeps its default values and has no settings.
    if (source == nullptr)
        return;
    SetName(source->name);
    settings = std::make_shared<MapLayerSettings>(source->name, index, source->properties);
}

void MapLayer::CollectAnimatedTiles(const std::vector<std::shared_ptr<TileAnimation>>& from) {
    auto animated = std::make_shared<std::vector<std::shared_ptr<TileAnimation>>>();
    // The list shares its tiles with the grid, and a tile used by two quads appears in it twice.
    for (const std::shared_ptr<TileAnimation>& tile : from)
        if (tile != nullptr && tile->animated)
            animated->push_back(tile);
    hasAnimatedTiles = !animated->empty();
    animatedTiles = hasAnimatedTiles ? std::move(animated) : nullptr;
}

void MapLayer::Release() {
    // Runs once per quad, so a tile shared by several quads gets Release several times.
    for (const std::shared_ptr<TileAnimation>& tile : tiles)
        if (tile != nullptr)
            tile->Release();
    tiles.clear();
    animatedTiles.reset();
    if (source != nullptr)
        source->Release();
    source.reset();
    settings.reset();
}

}  // namespace game
