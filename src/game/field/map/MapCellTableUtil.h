#pragma once

#include <memory>

namespace game {

class MapCellLayer;
struct MapDocument;
struct MapCollisionInfo;
struct MapRect;

// The cell tables a built map walks on, made from its parts for its area and wrap axes: the collision cells
// (set where a value is above 0), the variable cells and the extra cells (their values), each the first cell
// layer of its part (the part's decoded cells when its load decoded them). Null for a part without a
// document or a cell layer. Safe on any thread for documents no other thread changes.
class MapCellTableUtil {
public:
    MapCellTableUtil() = delete;

    static std::shared_ptr<MapCellLayer> BuildCollisionTable(const MapCollisionInfo& part,
                                                             const MapRect& area, bool wrapX, bool wrapY);
    static std::shared_ptr<MapCellLayer> BuildVariableTable(const MapCollisionInfo& part, const MapRect& area,
                                                            bool wrapX, bool wrapY);
    static std::shared_ptr<MapCellLayer> BuildExtraTable(const MapDocument& document, const MapRect& area,
                                                         bool wrapX, bool wrapY);
};

}  // namespace game
