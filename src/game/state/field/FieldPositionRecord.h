#pragma once

#include <cstdint>

#include "engine/json/JsonMapping.h"
#include "engine/math/Vector.h"

namespace game {

// A saved place on the field: a position and a facing. The field location state and the saved field
// objects extend it. The field names are keys of the save format.
struct FieldPositionRecord {
    eng::Vector3 Position{0.0f, 0.0f, 0.0f};
    std::int32_t Facing = 0;

    friend bool operator==(const FieldPositionRecord&, const FieldPositionRecord&) = default;
};

FIELDS(FieldPositionRecord, Position, Facing);

}  // namespace game
