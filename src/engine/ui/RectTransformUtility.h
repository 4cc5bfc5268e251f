#pragma once

#include "engine/math/Vector.h"

namespace eng {

class Camera;
class RectTransform;

// Screen-space helpers of the user interface.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The screen point (pixels, z dropped) of a world position seen by the camera; without a camera (an
    // overlay canvas) the position's x and y as they stand.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPosition);
    // The screen point as a local point of the rectangle's plane, through the camera (orthographic; without
    // one, screen pixels are taken as world units). False, and nothing written, without a rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
};

}  // namespace eng
