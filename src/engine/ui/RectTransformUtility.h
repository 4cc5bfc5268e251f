#pragma once

#include "engine/math/Vector.h"

namespace eng {

class Camera;

// Screen-space helpers of the user interface.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The screen point (pixels, z dropped) of a world position seen by the camera; without a camera (an
    // overlay canvas) the position's x and y as they stand.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPosition);
};

}  // namespace eng
