#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/mapfile/MapDocument.h"
#include "game/field/map/DecodedMapCell.h"

namespace game {

// A layered map part of a parsed map and, when it was decoded, its cells.
struct MapCollisionInfo {
    std::shared_ptr<MapDocument> CollisionMap;
    std::shared_ptr<std::vector<std::shared_ptr<DecodedMapCell>>> Cells;

    // Releases the document and drops it, then releases each cell in index order, clearing its slot, and
    // drops the array; a missing part is skipped.
    void Dispose();

    // Whether the cell (cell + offset) of the first layer with that id (or name) holds a value above 0. No
    // such layer: false. A cell outside the layer's data (or a layer without data) is logged and answers
    // false; an unknown name is not logged.
    bool IsCellSetById(std::int32_t layerId, std::int32_t dx, std::int32_t dy, std::int32_t cellX,
                       std::int32_t cellY) const;
    bool IsCellSetByName(const std::string& layerName, std::int32_t dx, std::int32_t dy, std::int32_t cellX,
                         std::int32_t cellY) const;

private:
    static bool IsCellSet(const MapLayerRecord& layer, std::int32_t dx, std::int32_t dy, std::int32_t cellX,
                          std::int32_t cellY);
};

}  // namespace game
