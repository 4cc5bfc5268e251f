#pragma once

#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with two values (the first 1 unless the settings say otherwise).
class ValuePairData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t count = 1;
    std::int32_t value = 0;
};

}  // namespace game
