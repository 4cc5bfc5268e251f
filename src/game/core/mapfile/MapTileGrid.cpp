/*
 * Looks up layers and entries by name, finds animated tiles inside a rectangle and empties the
 * grid. The search relies on one shared index: quad i starts at vertex 4i and takes tile i of a
 * layer. Release empties the vertices, so a later search finds no quads.
 */
#include "game/core/mapfile/MapTileGrid.h"

#include "engine/core/Errors.h"

namespace game {

MapLayer* MapTileGrid::FindLayer(const std::string& name) {
    for (MapLayer& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

const MapTileEntry* MapTileGrid::GetEntry(const std::string& name) const {
    for (const MapTileEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::vector<std::shared_ptr<TileAnimation>> MapTileGrid::AnimatedTilesInRect(float x, float y, float width,
                                                                             float height,
                                                                             std::int32_t layerFilter) const {
    std::vector<std::shared_ptr<TileAnimation>> found;
    for (std::size_t quad = 0; quad < QuadCount(); ++quad) {
        // Only the top-left vertex is tested: with x 0, y 0, width 32 and height 32 a quad at (0,
        // 0) counts, while those at (32, 0) or (0, -32) do not.
        const eng::Vector3& corner = vertices[quad * 4];
        if (!(x <= corner.x && corner.x < x + width && y - height < corner.y && corner.y <= y))
            continue;
        for (const MapLayer& layer : layers) {
            if (layer.kind != 2 || (layerFilter != -1 && layer.sortingLayer != layerFilter))
                continue;
            // Reached only for a quad inside the rectangle, so a short layer can go unnoticed
            // until a search touches its missing part.
            if (quad >= layer.tiles.size())
                throw eng::IndexOutOfRangeException("tile layer '" + layer.name +
                                                    "' has fewer tiles than quads");
            const std::shared_ptr<TileAnimation>& tile = layer.tiles[quad];
            if (tile != nullptr && tile->animated)
                found.push_back(tile);
        }
    }
    return found;
}

void MapTileGrid::Release() {
    for (MapLayer& layer : layers)
        layer.Release();
    layers.clear();
    vertices.clear();
    vertices.shrink_to_fit();
    entries.clear();
    released = true;
}

}  // namespace game
