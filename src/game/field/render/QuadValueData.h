#pragma once

#include <cstdint>

#include "game/field/render/NamedObjectData.h"

namespace game {

// A named object with four values of its own.
class QuadValueData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
};

}  // namespace game
