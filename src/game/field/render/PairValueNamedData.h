#pragma once

#include <cstdint>

#include "game/field/render/NamedObjectData.h"

namespace game {

// A named object with two values of its own.
class PairValueNamedData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

}  // namespace game
