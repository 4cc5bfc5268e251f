#pragma once

#include <cstdint>

#include "game/field/render/NamedObjectData.h"

namespace game {

// A named object with one value of its own (the settings' second value).
class NamedValueData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value = 0;
};

}  // namespace game
