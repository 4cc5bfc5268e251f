/*
 * Answers whether a cell of a map part's layer is set, and releases the part. The lookups by id
 * and by name only find the layer and share IsCellSet, so both treat offsets and missing cells
 * alike. They read the document, not the decoded cells, so after Dispose they answer false.
 */
#include "game/field/map/MapCollisionInfo.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"

namespace game {

void MapCollisionInfo::Dispose() {
    if (CollisionMap != nullptr) {
        CollisionMap->Release();
        CollisionMap = nullptr;
    }
    if (Cells != nullptr) {
        for (std::shared_ptr<DecodedMapCell>& cell : *Cells) {
            if (cell != nullptr)
                cell->Release();
            // The array may have other holders; an emptied slot shows them null instead of a
            // released cell.
            cell.reset();
        }
        Cells = nullptr;
    }
}

bool MapCollisionInfo::IsCellSet(const MapLayerRecord& layer, std::int32_t dx, std::int32_t dy,
                                 std::int32_t cellX, std::int32_t cellY) {
    // In 64 bits: offsets at the ends of the int range must not wrap onto a cell that exists.
    const std::int64_t x = static_cast<std::int64_t>(cellX) + dx;
    const std::int64_t y = static_cast<std::int64_t>(cellY) + dy;
    // Cells lie row by row: in a layer 20 wide, cell (3, 2) with offset (1, 0) is 4 + 20 * 2 = 44.
    const std::int64_t index = x + static_cast<std::int64_t>(layer.width) * y;
    if (index < 0 || index >= static_cast<std::int64_t>(layer.data.size())) {
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("MapCollisionInfo: cell ({}, {}) is outside layer {} '{}' ({} cells)", x, y, layer.id,
                        layer.name, layer.data.size()));
        return false;
    }
    // Zero and negative values both count as not set.
    return layer.data[static_cast<std::size_t>(index)] > 0;
}

bool MapCollisionInfo::IsCellSetById(std::int32_t layerId, std::int32_t dx, std::int32_t dy,
                                     std::int32_t cellX, std::int32_t cellY) const {
    const MapLayerRecord* layer = CollisionMap != nullptr ? CollisionMap->FindLayerById(layerId) : nullptr;
    return layer != nullptr && IsCellSet(*layer, dx, dy, cellX, cellY);
}

bool MapCollisionInfo::IsCellSetByName(const std::string& layerName, std::int32_t dx, std::int32_t dy,
                                       std::int32_t cellX, std::int32_t cellY) const {
    const MapLayerRecord* layer = CollisionMap != nullptr ? CollisionMap->FindLayer(layerName) : nullptr;
    return layer != nullptr && IsCellSet(*layer, dx, dy, cellX, cellY);
}

}  // namespace game
