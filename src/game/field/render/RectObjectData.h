#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

// An area object: its rectangle in pixels centred on its origin, an enabled byte, the solid (ignore-z) flag
// (true unless the settings say false) and a partner id.
class RectObjectData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;
    // The settings' size in pixels centred on their world position.
    static eng::Rect ToArea(const MapObjectDef& settings);

    eng::Rect area;
    bool areaFlag = false;
    bool isSolid = true;
    std::int32_t partnerId = 0;
};

}  // namespace game
