#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/render/RectObjectData.h"

namespace game {

// An area that pushes towards its direction flags (a unit step per flag), with a text and two values.
class DirectionalRectData : public RectObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    eng::Vector2 pushDirection{0.0f, 0.0f};
    std::string text;
    std::int32_t value1 = 0;
    std::int32_t value2 = 1;
};

}  // namespace game
