#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with a value, a linked object and a second value.
class RefValueData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value1 = 0;
    eng::Ref<eng::Object> linkedObject;
    std::int32_t value2 = 0;
};

}  // namespace game
