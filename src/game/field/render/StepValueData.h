#pragma once

#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// A step marker: one value, the root's marker value -1, and a direction given as 0 or below read as
// down (4).
class StepValueData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value = 0;
    bool markerFlag = true;
};

}  // namespace game
