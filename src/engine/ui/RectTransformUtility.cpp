/*
 * Converts between world positions, screen points and a rectangle's local plane; a null camera
 * equates world x and y with pixels in both directions, so they stay each other's inverse.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPosition) {
    if (camera == nullptr)
        return Vector2{worldPosition.x, worldPosition.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    return Vector2{screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    if (rect == nullptr)
        return false;
    const Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                                            : Vector3{screenPoint.x, screenPoint.y, 0.0f};
    // The point is not tested against the rectangle's edges: true means only that there was a
    // rectangle to convert for, and localPoint may lie outside it.
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2{local.x, local.y};
    return true;
}

}  // namespace eng
