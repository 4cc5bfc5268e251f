#pragma once

#include "engine/math/Rect.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

// An area in whole tiles: its pixel position and size / 16, each rounded to the nearest whole tile, a half
// going to the even one.
class TileAreaData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;
    static eng::Rect ToTileArea(const MapObjectDef& settings);

    eng::Rect tileArea;
};

}  // namespace game
