#pragma once

#include <cstdint>
#include <optional>

namespace game {

// A map as the end-of-step pipeline reads it: its kind (the step handlers run on kind 1, and the kind picks
// the object kinds a touch may set off) and whether random encounters may happen on it.
struct MapStepInfo {
    std::int32_t kind = 0;
    bool encountersAllowed = true;
};

// The maps the step controller asks about: the current map's id, and a map's record by id. The field map
// controller implements it.
class FieldMapInfoSource {
public:
    virtual ~FieldMapInfoSource() = default;
    virtual std::int32_t GetCurrentMapId() const = 0;
    // None for a map the source has no record of.
    virtual std::optional<MapStepInfo> GetMapInfo(std::int32_t mapId) const = 0;
};

}  // namespace game
