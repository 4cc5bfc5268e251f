#pragma once

#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with two values.
class ValueData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

}  // namespace game
