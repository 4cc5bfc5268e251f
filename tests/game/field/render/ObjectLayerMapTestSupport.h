#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/render/ChunkFactoryTestSupport.h"

namespace testing_support {

// A layer of a test map: its name (which orders tile layers), its kind (1 and 3 object layers, 2 a tile
// layer) and its record's id.
struct ObjectLayerEntry {
    std::string name;
    std::int32_t kind;
    std::int32_t id = 0;
};

// A 20 x 20 map of the layers in order; tile layers show tile 1 everywhere.
inline std::shared_ptr<game::MapTileGrid> ObjectLayerMap(const std::vector<ObjectLayerEntry>& entries) {
    auto grid = std::make_shared<game::MapTileGrid>();
    auto frames = std::make_shared<std::vector<game::TileFrame>>();
    for (const ObjectLayerEntry& entry : entries) {
        auto record = std::make_shared<game::MapLayerRecord>();
        record->name = entry.name;
        record->id = entry.id;
        std::vector<std::shared_ptr<game::TileAnimation>> tiles;
        for (int i = 0; i < 400; ++i)
            tiles.push_back(std::make_shared<game::TileAnimation>(1, frames));
        game::MapLayer& layer = grid->layers.emplace_back(*record, std::move(tiles), nullptr, "", "");
        layer.source = record;
        layer.kind = entry.kind;
    }
    AddTileCoordinates(*grid, 1);
    return grid;
}

}  // namespace testing_support
