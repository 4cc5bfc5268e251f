#pragma once

#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An area's size in whole tiles (pixels / 16, the rest dropped).
class TileSizeData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t tilesWide = 0;
    std::int32_t tilesHigh = 0;
};

}  // namespace game
