#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/movement/RouteGrid.h"

namespace game {

struct MapLayerRecord;
struct TileMapDocument;
class MapObjectComponent;

// The cell flag grids of a map: per floor layer (9, 10, 11; list index layer - 9) a grid of small bit sets
// (the ten route directions, 1023 all) from the kinds of the layer's cells (the layers' data holds cell
// kinds) and their neighbours' corner rules (the field constants' base flags, rule masks and neighbour
// rules), how grids are combined and repeated for looping axes, and what the map's objects change in them.
// Stateless.
class CellFlagUtil {
public:
    using GridList = std::vector<RouteGrid>;
    static constexpr std::int32_t kFull = 1023;

    struct CellRect {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    // A row of the grid-record table: its id, the id of the map layer it reads, its grid kind (1 the base,
    // 5 combined with the base by OR).
    struct GridRecord {
        std::int32_t id = 0;
        std::int32_t layerId = 0;
        std::int32_t gridKind = 0;
    };

    // Fills list[index] (made w x h of the rectangle when it has another size) from the layer's cells in the
    // rectangle: each cell its kind's base flags, then the corner rules of the cells whose kind has a rule
    // mask. A neighbour past an edge wraps on a looping axis; outside a non-looping one it reads as the base
    // flags of kind 1 and takes no flag. IndexOutOfRangeException for an index outside the list, a kind below
    // 0 or a rectangle outside the layer.
    static void ComputeLayerFlags(const MapLayerRecord& layer, GridList& list, std::int32_t index, bool loopX,
                                  bool loopY, const CellRect& rect);
    // Coarse grids: every kind above 1 read as 1, bits 4 to 9 forced on; repeated 3 times on a looping axis.
    static GridList BuildBlockGrids(const TileMapDocument& map, const CellRect& rect, bool loopX, bool loopY);
    // Full flags for every layer, repeated likewise.
    static GridList BuildLayerGrids(const TileMapDocument& map, const CellRect& rect, bool loopX, bool loopY);
    // One repeated grid list per record: the base record (grid kind 1, required: InvalidOperationException
    // without one) and every other record, kind 5 ORed with the base. None for a map without layers.
    // NullReferenceException for a record whose layer id names no layer.
    static std::optional<std::map<std::int32_t, GridList>> BuildRecordGrids(
        const TileMapDocument& map, const CellRect& rect, bool loopX, bool loopY,
        const std::vector<GridRecord>& records);
    static GridList RepeatGrids(const GridList& list, std::int32_t repeatX, std::int32_t repeatY);
    // Cell-wise AND (from 1023) and OR (from 0) of the lists, shaped like the first list.
    static GridList CombineAnd(const std::vector<GridList>& lists);
    static GridList CombineOr(const std::vector<GridList>& lists);

    // Copies of the grids with the map objects' effects: closed doors (kind 3, unless a door of the same id
    // pair stands on one of the positions), stairs (kind 4 by layer and layer mode), flagged objects (5, 7,
    // 10, 11), standing characters (6, 17 with movement kind 0 or 1), masks (19: AND with a base flag set by
    // its index) and gates (22, unless their id is linked from one standing on one of the positions); each on
    // every repetition. Objects inactive, without data, off the map or on no floor layer change nothing.
    static GridList ApplyEntities(const GridList& grids,
                                  const std::function<eng::Vector3(const eng::Vector3&)>& worldToTile,
                                  const std::vector<const MapObjectComponent*>& entities,
                                  const std::vector<eng::Vector3>& positions, std::int32_t mapWidth,
                                  std::int32_t mapHeight, std::int32_t repeatX, std::int32_t repeatY);
};

}  // namespace game
