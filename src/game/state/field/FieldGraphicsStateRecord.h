#pragma once

#include <cstdint>

#include "engine/json/JsonMapping.h"

namespace game {

// The map graphics state's six values as the field location keeps them, opaque here. The field names are
// keys of the save format.
struct FieldGraphicsStateRecord {
    std::int32_t graphicsValue1 = 0;
    std::int32_t graphicsValue2 = 0;
    std::int32_t graphicsValue3 = 0;
    std::int32_t graphicsValue4 = 0;
    std::int32_t graphicsValue5 = 0;
    std::int32_t graphicsValue6 = 0;

    // The value by position 1-6 (0 for any other position).
    std::int32_t Get(int position) const;
    // Sets the value at position 1-6; any other position is ignored.
    void Set(int position, std::int32_t value);

    friend bool operator==(const FieldGraphicsStateRecord&, const FieldGraphicsStateRecord&) = default;
};

FIELDS(FieldGraphicsStateRecord, graphicsValue1, graphicsValue2, graphicsValue3, graphicsValue4,
       graphicsValue5, graphicsValue6);

}  // namespace game
