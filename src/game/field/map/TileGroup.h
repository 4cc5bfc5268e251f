#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/mapfile/TileAnimation.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

// The tiles of a built map that share a group number of its extra part: switched together by the field.
class TileGroup final : public MapEntityPart {
public:
    void Release() override { groupCells.clear(); }

    std::int32_t groupNumber = 0;
    std::vector<std::shared_ptr<TileAnimation>> groupCells;
};

}  // namespace game
