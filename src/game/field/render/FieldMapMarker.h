#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A map marker: a sign on a tile of the map. Its info says whether it occupies its tile (a condition value
// or the blocking flag, either non-zero), whether it is shown by area (then only in the areas of its list;
// an empty or missing list means every area) and its kind value. Markers with both a condition and a kind
// value are switched on by the field's marker refresh.
class FieldMapMarker : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "FieldMapMarker"; }

    bool Occupies() const { return conditionValue != 0 || blocking; }
    bool AcceptsArea(std::int32_t areaId) const;

    std::int32_t conditionValue = 0;
    bool blocking = false;
    bool showByArea = false;
    std::optional<std::vector<std::int32_t>> areaIds;
    std::int32_t kindValue = 0;
};

}  // namespace game
