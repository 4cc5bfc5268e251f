#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/render/RectObjectData.h"

namespace game {

// An area given as the tiles it covers: from its pixel position / 16, row by row, width / 16 tiles a row
// and height / 16 rows (whole tiles).
class CoveredTilesData : public RectObjectData {
public:
    // The most tiles an area lists (a 1024 x 1024 map); a larger area is an ArgumentException naming the
    // object.
    static constexpr std::int64_t kMaxTiles = 1024 * 1024;

    void Setup(const MapObjectDef& settings) override;

    std::vector<eng::Vector2> tiles;
    // Set when the area is switched off as a cover: a floor under it is then stepped on as if it were
    // bare, while the object stays active and enabled. Off by default; no map object setting turns it on.
    bool switchedOff = false;
};

}  // namespace game
