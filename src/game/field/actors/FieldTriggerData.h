#pragma once

#include <array>
#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game::actors {

// The records of the invisible trigger objects: each takes its own integers from the settings' value
// members (valueA to valueD, in order).

// A chance trigger: it fires with a chance of `hits` in `range`.
class ChanceTriggerData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t range = 0;
    std::int32_t hits = 0;
};

// A contact trigger: the count its armed test asks to be above 0.
class ContactTriggerData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t count = 0;
};

// An offset zone: the two offsets (body x, y and effect companion x, y) given to a character inside.
class OffsetZoneData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::array<std::int32_t, 4> offsets{};
};

}  // namespace game::actors
