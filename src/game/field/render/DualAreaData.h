#pragma once

#include "engine/math/Rect.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with both its area in whole tiles and its area in pixels around its origin.
class DualAreaData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    eng::Rect tileArea;
    eng::Rect area;
};

}  // namespace game
