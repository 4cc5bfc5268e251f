#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"

namespace eng {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPosition) {
    if (camera == nullptr)
        return Vector2{worldPosition.x, worldPosition.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    return Vector2{screen.x, screen.y};
}

}  // namespace eng
