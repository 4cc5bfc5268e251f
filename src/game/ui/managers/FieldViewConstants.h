#pragma once

#include "engine/math/Vector.h"

namespace game {

// The field view's width and height in pixels (map units), as the area map's trackers and the mini-map read
// them. Content: the sample game's prefab builder sets them; the defaults are the sample's view.
struct FieldViewConstants {
    static inline eng::Vector2 viewSize{544.0f, 416.0f};
};

}  // namespace game
