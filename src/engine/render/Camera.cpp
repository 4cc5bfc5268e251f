/*
 * Converts points between world and screen space for an orthographic camera and clears its render
 * target. Both conversions go through normalised coordinates from -1 to 1 across pixelRect, which
 * is computed afresh on each call, so a changed target or screen size takes effect at once. Render
 * touches pixels only when a target texture is set.
 */
#include "engine/render/Camera.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace eng {

Rect Camera::pixelRect() const {
    const RenderTexture* target = targetTexture_.get();
    const float w = static_cast<float>(target != nullptr ? target->width() : Screen::width());
    const float h = static_cast<float>(target != nullptr ? target->height() : Screen::height());
    return Rect{rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A zero-height area answers 1 to avoid dividing by zero.
    return pixels.height != 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    const Vector3 at = transform()->position();
    // orthographicSize is half the visible height. With size 5 on a 200 x 100 target the half
    // width is 10, so a point 5 units right of the camera has nx 0.5 and lands at pixel x 150.
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float nx = halfWidth != 0.0f ? (position.x - at.x) / halfWidth : 0.0f;
    const float ny = halfHeight != 0.0f ? (position.y - at.y) / halfHeight : 0.0f;
    return Vector3{pixels.x + (nx + 1.0f) * 0.5f * pixels.width,
                   pixels.y + (ny + 1.0f) * 0.5f * pixels.height, position.z - at.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    const Vector3 at = transform()->position();
    // Reverses the mapping above: pixel 150 of 200 gives nx 0.5, and 0.5 * 5 * 2 is 5 units right
    // of the camera.
    const float nx = pixels.width != 0.0f ? (position.x - pixels.x) / pixels.width * 2.0f - 1.0f : 0.0f;
    const float ny = pixels.height != 0.0f ? (position.y - pixels.y) / pixels.height * 2.0f - 1.0f : 0.0f;
    return Vector3{at.x + nx * orthographicSize * aspect(), at.y + ny * orthographicSize, at.z + position.z};
}

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject()->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return Ray{ScreenToWorldPoint({position.x, position.y, 0.0f}), Vector3{0.0f, 0.0f, 1.0f}};
}

void Camera::Render() {
    // Counted before the target check, so renders to the screen count as well.
    ++renderCount_;
    RenderTexture* target = targetTexture_.get();
    if (target == nullptr)
        return;
    if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox) {
        target->FillColor(backgroundColor);
        target->FillDepth(1.0f);
    } else if (clearFlags == CameraClearFlags::Depth) {
        target->FillDepth(1.0f);
    }
}

}  // namespace eng
