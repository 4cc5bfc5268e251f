#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/core/mapfile/MapObjectRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/DecodedMapCell.h"
#include "game/field/map/DecodedMapObject.h"
#include "game/field/map/MapRect.h"

namespace game {

// Turns parsed map documents into what the field uses. Pure functions of their documents, safe on a worker
// thread (the tile mesh decoder fills the tile map's tileset animation caches, so one document is decoded
// by one thread at a time). A document whose layer data is shorter than its size says is a FormatException
// naming the layer.
class MapDecoders {
public:
    MapDecoders() = delete;

    using CellArray = std::shared_ptr<std::vector<std::shared_ptr<DecodedMapCell>>>;
    using ObjectArray = std::shared_ptr<std::vector<std::shared_ptr<DecodedMapObject>>>;

    // The map object type whose object gives a map its area.
    static constexpr std::int32_t kAreaObjectType = 27;

    // The tile grid of the area: a quad per tile (first vertex (x, -y) in tiles), one MapLayer per tile
    // layer (the children of the tile groups when the map has them, see MapLayerNames) with a tile per quad
    // (null for an empty cell; animated when its tileset gives it frames) and its usage table (per tileset
    // first id, the cells drawn from that tileset), an
    // entry per image layer (kind 1, its image's file name) and per named object of an object layer
    // (kind 2, its position in pixels), and the map's background colour when it has one.
    // Its tile coordinates too (MapMeshUtil::BuildTileUvs): a tileset with a tile size of 0 is a
    // FormatException naming the map and the tileset.
    static std::shared_ptr<MapTileGrid> DecodeTileMesh(const TileMapDocument& document, std::int32_t wrapMode,
                                                       const MapRect& area, const std::string& mapName = {});
    // One MapCellLayer per tile layer of the document, cut to the area.
    static CellArray DecodeCollision(const MapDocument& document, std::int32_t wrapMode, const MapRect& area);
    static CellArray DecodeVariableCells(const MapDocument& document, std::int32_t wrapMode,
                                         const MapRect& area);
    // One MapObjectLayer per object layer, in document order.
    static ObjectArray DecodeObjects(const MapDocument& document, const MapRect& area);
    // A map object of one object record: its id, its custom properties by name, its type (the record's type
    // text when no property sets it and it is a number) and its placement in the area. A width or height
    // beyond what an int holds is a FormatException naming the object.
    static std::shared_ptr<MapObjectDef> DecodeObject(const MapObjectRecord& record,
                                                      std::int32_t sortingLayer, const MapRect& area);
    // When an object of the document has type 27: area = its pixel rectangle / 16; true. Otherwise false
    // and the area is left as it is. A rectangle beyond what an int holds is a FormatException naming it.
    static bool FindArea(const MapDocument& objectDocument, MapRect& area);
    // The non-empty items of a comma-separated list, in order.
    static std::vector<std::string> SplitNames(const std::string& list);
};

}  // namespace game
