/*
 * Turns the cell kinds of map layers into grids of flag bits and lays the map's objects over them.
 * ComputeLayerFlags does the central work: it gives each cell the base flags of its kind, then
 * lets certain cells add bits to their neighbours. The three Build methods call it for their
 * layers and pass the result to RepeatGrids, which lays a looping axis out three times. CombineAnd
 * and CombineOr merge lists of grids cell by cell, and ApplyEntities changes a copy of the grids
 * it is given. In the floor lists a grid's index is the sorting layer less 9.
 */
#include "game/field/view/CellFlagUtil.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FlagData.h"
#include "game/field/render/WalkerData.h"
#include "game/field/util/FieldConstants.h"

namespace game {

namespace {

constexpr std::int32_t kFloorCount = 3;

// Folds a coordinate back by one size at most, so it must lie within one grid of the range. With
// size 10 and looping, -1 gives 9 and 10 gives 0. Without looping, outside is set and the value
// comes back unchanged, unfit as an index.
std::int32_t Wrap(std::int32_t value, std::int32_t size, bool loops, bool& outside) {
    outside = false;
    if (value >= 0 && value < size)
        return value;
    if (loops)
        return value < 0 ? value + size : value - size;
    outside = true;
    return value;
}

std::int32_t KindAt(const MapLayerRecord& layer, std::int32_t x, std::int32_t y) {
    const std::int64_t index = static_cast<std::int64_t>(y) * layer.width + x;
    // Cells are stored row by row, so x needs its own check against the width: a column past the
    // end would otherwise read a cell of the next row. Rows are bounded by the size of the data.
    if (x < 0 || y < 0 || x >= layer.width || index >= static_cast<std::int64_t>(layer.data.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("CellFlagUtil: the cell ({}, {}) lies outside the layer \"{}\"", x, y, layer.name));
    return layer.data[static_cast<std::size_t>(index)];
}

std::int32_t TableAt(const FieldConstants::CellKindInts& table, std::int32_t kind) {
    if (kind < 0 || kind >= FieldConstants::kCellKindCount)
        throw eng::IndexOutOfRangeException(fmt::format("CellFlagUtil: no cell kind {}", kind));
    return table[static_cast<std::size_t>(kind)];
}

RouteGrid& GridAt(CellFlagUtil::GridList& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("CellFlagUtil: the grid {} is outside the list of {}", index, list.size()));
    return list[static_cast<std::size_t>(index)];
}

// Layers 9, 10 and 11 give floors 0, 1 and 2; for another layer GridAt throws on the three-floor
// lists.
std::int32_t FloorIndexOf(const MapLayerRecord& layer) {
    return SortingLayerUtil::NameToLayer(layer.name) - 9;
}

}  // namespace

// Works in two passes because the rules read the flags of neighbours, which must all be in place
// first. The second pass writes into the same grid, so bits added by an earlier cell or rule are
// seen by later ones and the order of both loops affects the result.
void CellFlagUtil::ComputeLayerFlags(const MapLayerRecord& layer, GridList& list, std::int32_t index,
                                     bool loopX, bool loopY, const CellRect& rect) {
    RouteGrid& grid = GridAt(list, index);
    const std::int32_t w = rect.width;
    const std::int32_t h = rect.height;
    // A grid of the right size is reused as it is, since the first pass overwrites all its cells.
    if (grid.width != w || grid.height != h)
        grid = RouteGrid(w, h);
    const auto& base = FieldConstants::BaseFlags();
    const auto& ruleMask = FieldConstants::RuleMask();
    std::vector<std::pair<std::int32_t, std::int32_t>> ruled;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const std::int32_t kind = KindAt(layer, rect.x + x, rect.y + y);
            if (kind < 0)
                throw eng::IndexOutOfRangeException(fmt::format("CellFlagUtil: no cell kind {}", kind));
            // A kind past the table gets flags 0 and takes part in no rule, whereas a negative
            // kind throws.
            const bool known = kind < FieldConstants::kCellKindCount;
            grid.Set(x, y, known ? base[static_cast<std::size_t>(kind)] : 0);
            if (known && ruleMask[static_cast<std::size_t>(kind)] > 0)
                ruled.emplace_back(x, y);
        }
    // Used in place of the flags of a neighbour that lies outside a grid that does not loop.
    const std::int32_t fallback = base[1];
    for (const auto& [x, y] : ruled) {
        const std::int32_t t = TableAt(ruleMask, KindAt(layer, rect.x + x, rect.y + y));
        for (const auto& rule : FieldConstants::NeighbourRules()) {
            const std::int32_t need = rule[0], needDiagonal = rule[1], dx = rule[2], dy = rule[3];
            const std::int32_t mH = rule[5], mHV = rule[6], mV = rule[7], orH = rule[8], orV = rule[9];
            // All bits of need must be present: with need 3, a mask of 5 is passed over and a mask
            // of 7 goes on.
            if ((t & need) != need)
                continue;
            bool outH = false, outV = false;
            // Wrapping happens at the edges of the rectangle, not of the layer: with w = 20 and x
            // = 19, a dx of 1 leads to column 0 on a looping axis.
            const std::int32_t hx = Wrap(x + dx, w, loopX, outH);
            const std::int32_t vy = Wrap(y + dy, h, loopY, outV);
            const std::int32_t l = outH ? fallback : grid.At(hx, y);
            const std::int32_t r = outV ? fallback : grid.At(x, vy);
            // The diagonal neighbour is the cell at the horizontal one's column and the vertical one's row.
            const bool diagonalExists = !outH && !outV;
            const std::int32_t s = diagonalExists ? grid.At(hx, vy) : fallback;
            // Here one shared bit is enough for each test, unlike the need test above. The
            // horizontal neighbour must meet mH and mHV, the vertical one mHV and mV.
            if (!((l & mH) > 0 && (l & mHV) > 0 && (r & mHV) > 0 && (r & mV) > 0))
                continue;
            const bool diagonalOpen = (s & mH) > 0 && (s & mV) > 0;
            // The second way to satisfy the diagonal: its own rule mask holds all the needDiagonal
            // bits. Existence is tested first because a cell outside the grid has no kind to read.
            const bool diagonalKind =
                diagonalExists &&
                (needDiagonal & TableAt(ruleMask, KindAt(layer, rect.x + hx, rect.y + vy))) == needDiagonal;
            if (!diagonalOpen && !diagonalKind)
                continue;
            // A neighbour outside a non-looping grid has no cell to take its flag.
            if (!outH)
                grid.Set(hx, y, grid.At(hx, y) | orH);
            if (!outV)
                grid.Set(x, vy, grid.At(x, vy) | orV);
        }
    }
}

// Starts from kFull, so a floor that no layer describes keeps kFull in all its cells.
CellFlagUtil::GridList CellFlagUtil::BuildBlockGrids(const TileMapDocument& map, const CellRect& rect,
                                                     bool loopX, bool loopY) {
    GridList list(kFloorCount, RouteGrid(rect.width, rect.height, kFull));
    for (const MapLayerRecord& layer : map.layers) {
        const std::int32_t index = FloorIndexOf(layer);
        MapLayerRecord coarse = layer;
        // Reduces the kinds to 0 and 1, so 7 becomes 1 while 0 stays. This is done on a copy
        // because the map's own layer must keep its kinds.
        for (std::int32_t& value : coarse.data)
            value = std::min(value, 1);
        ComputeLayerFlags(coarse, list, index, loopX, loopY, rect);
        // Forces bits 4 to 9 on after the rules have run and leaves the low four as computed:
        // 0x005 becomes 0x3F5.
        for (std::int32_t& cell : GridAt(list, index).cells)
            cell |= 0x3F0;
    }
    return RepeatGrids(list, loopX ? 3 : 1, loopY ? 3 : 1);
}

// Unlike the block grids, a floor without a layer stays 0 here. When two layers lead to the same
// floor, the later one replaces the earlier, because the flags are written afresh.
CellFlagUtil::GridList CellFlagUtil::BuildLayerGrids(const TileMapDocument& map, const CellRect& rect,
                                                     bool loopX, bool loopY) {
    GridList list(kFloorCount, RouteGrid(rect.width, rect.height, 0));
    for (const MapLayerRecord& layer : map.layers)
        ComputeLayerFlags(layer, list, FloorIndexOf(layer), loopX, loopY, rect);
    return RepeatGrids(list, loopX ? 3 : 1, loopY ? 3 : 1);
}

std::optional<std::map<std::int32_t, CellFlagUtil::GridList>> CellFlagUtil::BuildRecordGrids(
    const TileMapDocument& map, const CellRect& rect, bool loopX, bool loopY,
    const std::vector<GridRecord>& records) {
    // Tested before the records, so a map without layers gives no result even when the base record
    // is absent too.
    if (map.layers.empty())
        return std::nullopt;
    const auto layerOf = [&map](const GridRecord& record) -> const MapLayerRecord& {
        for (const MapLayerRecord& layer : map.layers)
            if (layer.id == record.layerId)
                return layer;
        throw eng::NullReferenceException(
            fmt::format("CellFlagUtil: the grid record {} reads the layer {}, which the map lacks", record.id,
                        record.layerId));
    };
    const std::int32_t rx = loopX ? 3 : 1;
    const std::int32_t ry = loopY ? 3 : 1;
    // The first record of grid kind 1 is the base. Further records of that kind are skipped below
    // and get no entry of their own.
    const auto baseRecord = std::find_if(records.begin(), records.end(),
                                         [](const GridRecord& record) { return record.gridKind == 1; });
    if (baseRecord == records.end())
        throw eng::InvalidOperationException(
            "CellFlagUtil: the grid records hold no base record (grid kind 1)");
    std::map<std::int32_t, GridList> result;
    GridList base(1, RouteGrid(rect.width, rect.height, 0));
    ComputeLayerFlags(layerOf(*baseRecord), base, 0, loopX, loopY, rect);
    // The base itself stays unrepeated, because records of kind 5 are merged with it at the size
    // of the rectangle.
    result[baseRecord->id] = RepeatGrids(base, rx, ry);
    for (const GridRecord& record : records) {
        if (record.gridKind == 1)
            continue;
        GridList own(1, RouteGrid(rect.width, rect.height, 0));
        ComputeLayerFlags(layerOf(record), own, 0, loopX, loopY, rect);
        // Adds the base's bits to the record's own, so 0x004 over 0x011 gives 0x015; it has to
        // happen before the repetition, while both grids have the same shape.
        if (record.gridKind == 5)
            own = CombineOr({own, base});
        // Assignment means that a later record with the same id replaces the earlier grids.
        result[record.id] = RepeatGrids(own, rx, ry);
    }
    return result;
}

CellFlagUtil::GridList CellFlagUtil::RepeatGrids(const GridList& list, std::int32_t repeatX,
                                                 std::int32_t repeatY) {
    GridList result;
    result.reserve(list.size());
    for (const RouteGrid& source : list) {
        // With a source 20 wide and repeatX 3 the result is 60 wide, and column 3 appears at 3, 23
        // and 43. A repeat of 1 gives a plain copy.
        RouteGrid grid(source.width * repeatX, source.height * repeatY);
        for (std::int32_t j = 0; j < repeatY; ++j)
            for (std::int32_t i = 0; i < repeatX; ++i)
                for (std::int32_t y = 0; y < source.height; ++y)
                    for (std::int32_t x = 0; x < source.width; ++x)
                        grid.Set(x + i * source.width, y + j * source.height, source.At(x, y));
        result.push_back(std::move(grid));
    }
    return result;
}

namespace {

// The start value takes part in the fold, so with AND a bit missing from kFull cannot appear in
// the result. The first grid of the first list sets the shape for all, and the first list sets the
// number of grids; a shorter list after it fails at at(g). No lists, or an empty first one, give
// an empty result.
CellFlagUtil::GridList Combine(const std::vector<CellFlagUtil::GridList>& lists, std::int32_t start,
                               bool isAnd) {
    if (lists.empty() || lists.front().empty())
        return {};
    const RouteGrid& shape = lists.front().front();
    CellFlagUtil::GridList result(lists.front().size(), RouteGrid(shape.width, shape.height, start));
    for (std::size_t g = 0; g < result.size(); ++g)
        for (std::int32_t y = 0; y < shape.height; ++y)
            for (std::int32_t x = 0; x < shape.width; ++x) {
                std::int32_t value = start;
                for (const CellFlagUtil::GridList& list : lists) {
                    const std::int32_t cell = list.at(g).At(x, y);
                    value = isAnd ? (value & cell) : (value | cell);
                }
                result[g].Set(x, y, value);
            }
    return result;
}

}  // namespace

CellFlagUtil::GridList CellFlagUtil::CombineAnd(const std::vector<GridList>& lists) {
    return Combine(lists, kFull, true);
}

CellFlagUtil::GridList CellFlagUtil::CombineOr(const std::vector<GridList>& lists) {
    return Combine(lists, 0, false);
}

// The first pass finds which objects stand on the given positions and must finish before the
// second changes any cell, since an object may be kept open by one that comes later in the list.
// The first pass also counts disabled entities; the second skips them.
CellFlagUtil::GridList CellFlagUtil::ApplyEntities(
    const GridList& grids, const std::function<eng::Vector3(const eng::Vector3&)>& worldToTile,
    const std::vector<const MapObjectComponent*>& entities, const std::vector<eng::Vector3>& positions,
    std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t repeatX, std::int32_t repeatY) {
    GridList result = grids;
    const auto matches = [&](const FieldObjectData& data, const eng::Vector3& q) {
        // Pixel position (48, 32) on layer 10 becomes tile (3, 1) on floor 1.
        const eng::Vector3 p{data.pixelPosition.x / 16.0f, data.pixelPosition.y / 16.0f - 1.0f,
                             static_cast<float>(data.layer - 9)};
        const auto w = static_cast<float>(mapWidth);
        const auto h = static_cast<float>(mapHeight);
        // A position one map size away also matches, since it may lie in a neighbouring copy of a
        // repeated grid: with a width of 20, an object at column 3 matches position 23. The
        // comparison is exact, so positions must be whole tiles for objects placed on whole tiles.
        return (p.x == q.x || p.x == q.x + w || p.x == q.x - w) &&
               (p.y == q.y || p.y == q.y + h || p.y == q.y - h) && p.z == q.z;
    };
    // Doors and gates standing on the walk's start or goal stay open.
    std::vector<const FieldObjectData*> matchedRecords;
    std::set<std::int32_t> matchedIds;
    for (const MapObjectComponent* entity : entities) {
        if (!eng::Alive(entity) || entity->data == nullptr)
            continue;
        const FieldObjectData& data = *entity->data;
        for (const eng::Vector3& q : positions) {
            if (!matches(data, q))
                continue;
            // Kind 3 is remembered by its own record. Kind 22 leaves its groupValue, which the
            // second pass compares with the id of other entities, so standing on one keeps open
            // the one it refers to.
            if (data.kind == 3)
                matchedRecords.push_back(&data);
            else if (data.kind == 22)
                matchedIds.insert(data.groupValue);
        }
    }
    const auto& base = FieldConstants::BaseFlags();
    for (const MapObjectComponent* entity : entities) {
        if (!eng::Alive(entity) || !entity->isActiveAndEnabled() || entity->data == nullptr)
            continue;
        const FieldObjectData& data = *entity->data;
        // Taken from the transform rather than the data's pixel position, so the object counts
        // where it is now.
        const eng::Vector3 tile = worldToTile(entity->transform()->position());
        const auto cx = static_cast<std::int32_t>(tile.x);
        const auto cy = static_cast<std::int32_t>(tile.y);
        const std::int32_t layer = data.layer;
        const std::int32_t grid = layer - 9;
        // Objects off the map or on a floor the list lacks are passed over here, before GridAt
        // could throw for them.
        if (cx < 0 || cy < 0 || cx >= mapWidth || cy >= mapHeight || grid < 0 ||
            static_cast<std::size_t>(grid) >= result.size())
            continue;
        // Makes the same change in all copies of the map: with mapWidth 20 and repeatX 3, cx = 4
        // changes columns 4, 24 and 44. Copies beyond the grid are skipped.
        const auto apply = [&](std::int32_t index, const auto& change) {
            RouteGrid& target = GridAt(result, index);
            for (std::int32_t j = 0; j < repeatY; ++j)
                for (std::int32_t i = 0; i < repeatX; ++i) {
                    const std::int32_t x = cx + i * mapWidth;
                    const std::int32_t y = cy + j * mapHeight;
                    if (target.Contains(x, y))
                        target.Set(x, y, change(target.At(x, y)));
                }
        };
        const auto clear = [](std::int32_t) { return 0; };
        const auto orWith = [](std::int32_t bits) { return [bits](std::int32_t v) { return v | bits; }; };
        switch (data.kind) {
            case 3: {
                // Both id and groupValue must agree with a record found on one of the positions;
                // otherwise the cell is cleared.
                const bool held = std::any_of(
                    matchedRecords.begin(), matchedRecords.end(),
                    [&](const auto* m) { return m->id == data.id && m->groupValue == data.groupValue; });
                if (!held)
                    apply(grid, clear);
                break;
            }
            case 4: {
                // Read as a floor index, mode gives the pattern: the floors from the entity's own
                // up to, but not including, that floor gain 0x100 when it is higher and 0x200 when
                // it is lower. Layer 9 with mode 2 marks floors 0 and 1. The indices are fixed, so
                // that case throws on a list of one grid.
                const std::int32_t mode = data.layerMode;
                if (layer == 9 && mode == 1) {
                    apply(0, orWith(0x100));
                } else if (layer == 9 && mode == 2) {
                    apply(0, orWith(0x100));
                    apply(1, orWith(0x100));
                } else if (layer == 10 && mode == 0) {
                    apply(1, orWith(0x200));
                } else if (layer == 10 && mode == 2) {
                    apply(1, orWith(0x100));
                } else if (layer == 11 && mode == 0) {
                    apply(2, orWith(0x200));
                    apply(1, orWith(0x200));
                } else if (layer == 11 && mode == 1) {
                    apply(2, orWith(0x200));
                }
                break;
            }
            case 5:
            case 7:
            case 10:
            case 11:
                // The cast checks the data's real type, which the kind number does not guarantee;
                // another type or an unset flag leaves the cell as it was.
                if (const auto* flagged = dynamic_cast<const FlagData*>(&data);
                    flagged != nullptr && flagged->flag)
                    apply(grid, clear);
                break;
            case 6:
            case 17:
                // Walkers with a movementKind other than 0 or 1 do not block their cell.
                if (const auto* walker = dynamic_cast<const WalkerData*>(&data);
                    walker != nullptr && (walker->movementKind == 0 || walker->movementKind == 1))
                    apply(grid, clear);
                break;
            case 19: {
                // The mask can take bits away but not add them: 0x3FF with a mask of 0x00F leaves
                // 0x00F. An extraValue outside the kind table throws.
                const std::int32_t mask = TableAt(base, data.extraValue);
                apply(grid, [mask](std::int32_t v) { return v & mask; });
                break;
            }
            case 22:
                if (!matchedIds.contains(data.id))
                    apply(grid, clear);
                break;
            default:
                break;
        }
    }
    return result;
}

}  // namespace game
