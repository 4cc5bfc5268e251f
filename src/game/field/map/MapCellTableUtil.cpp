/*
 * Turns a map part into a single cell table for the map's area. The collision and variable
 * functions go through Build, which prefers cells the part already holds and decodes its document
 * otherwise; the extra one decodes its document on each call. The table handed out is a copy, so
 * releasing the part's cells later does not empty it.
 */
#include "game/field/map/MapCellTableUtil.h"

#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapCollisionInfo.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapRect.h"

namespace game {

namespace {

// The wrap mode of the two axes, as the map rows give it: 1 x, 2 y, 3 both.
std::int32_t WrapModeOf(bool wrapX, bool wrapY) {
    // The axes add up as bits: x alone gives 1, y alone 2, both 1 + 2 = 3, neither 0.
    return (wrapX ? 1 : 0) + (wrapY ? 2 : 0);
}

// The first cell layer of the cells, copied (the table's own), or null.
std::shared_ptr<MapCellLayer> FirstCellLayer(const MapDecoders::CellArray& cells) {
    if (cells == nullptr)
        return nullptr;
    // The cast yields null for an empty slot or another kind of decoded cell, so both are passed
    // over.
    for (const std::shared_ptr<DecodedMapCell>& cell : *cells)
        if (const auto* layer = dynamic_cast<const MapCellLayer*>(cell.get()))
            return std::make_shared<MapCellLayer>(*layer);
    return nullptr;
}

std::shared_ptr<MapCellLayer> Build(const MapCollisionInfo& part, const MapRect& area, bool wrapX, bool wrapY,
                                    bool values) {
    // Cells already decoded come back as they were cut then; area and wrap flags have no effect on
    // them.
    if (part.Cells != nullptr || part.CollisionMap == nullptr)
        return FirstCellLayer(part.Cells);
    const std::int32_t mode = WrapModeOf(wrapX, wrapY);
    return FirstCellLayer(values ? MapDecoders::DecodeVariableCells(*part.CollisionMap, mode, area)
                                 : MapDecoders::DecodeCollision(*part.CollisionMap, mode, area));
}

}  // namespace

std::shared_ptr<MapCellLayer> MapCellTableUtil::BuildCollisionTable(const MapCollisionInfo& part,
                                                                    const MapRect& area, bool wrapX,
                                                                    bool wrapY) {
    return Build(part, area, wrapX, wrapY, false);
}

std::shared_ptr<MapCellLayer> MapCellTableUtil::BuildVariableTable(const MapCollisionInfo& part,
                                                                   const MapRect& area, bool wrapX,
                                                                   bool wrapY) {
    return Build(part, area, wrapX, wrapY, true);
}

std::shared_ptr<MapCellLayer> MapCellTableUtil::BuildExtraTable(const MapDocument& document,
                                                                const MapRect& area, bool wrapX, bool wrapY) {
    return FirstCellLayer(MapDecoders::DecodeVariableCells(document, WrapModeOf(wrapX, wrapY), area));
}

}  // namespace game
