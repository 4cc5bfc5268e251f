#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "game/field/render/RectObjectData.h"

namespace game {

// An area given as the tiles it covers: from its pixel position / 16, row by row, width / 16 tiles a row
// and height / 16 rows (whole tiles).
class CoveredTilesData : public RectObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::vector<eng::Vector2> tiles;
};

}  // namespace game
