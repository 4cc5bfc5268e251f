#pragma once

#include <cstdint>

#include "game/field/render/RectObjectData.h"

namespace game {

// An area with one value of its own.
class RectValueData : public RectObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value = 0;
};

}  // namespace game
