/*
 * Tests a touch against a 2-D collider at the world point under it. HitTest handles the contact
 * check and the pointer's position, then hands over to HitTestAt, which also takes a point
 * directly.
 */
#include "game/system/input/TouchArea2D.h"

#include "engine/render/Camera.h"
#include "game/system/input/PointerInput.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

float TouchArea2D::GetPlaneDistance() const {
    return canvas ? canvas->planeDistance : kDefaultPlaneDistance;
}

bool TouchArea2D::HitTestAt(eng::Vector2 position) {
    if (!collider2D)
        return false;
    // Without cameras the null goes on to ScreenToWorld, which answers the origin, so the collider
    // is then tested at (0, 0).
    const eng::Camera* camera = HasCameraManager() ? SceneRootHooks::UiCamera() : nullptr;
    const eng::Vector3 world = ScreenToWorld(camera, position, GetPlaneDistance());
    return collider2D->OverlapPoint({world.x, world.y});
}

bool TouchArea2D::HitTest() {
    if (ContactCount() == 0)
        return false;
    return HitTestAt(RequiredPointer().position());
}

eng::Vector3 TouchArea2D::ScreenToWorld(const eng::Camera* camera, eng::Vector2 position, float distance) {
    if (camera == nullptr)
        return {};
    return camera->ScreenToWorldPoint({position.x, position.y, distance});
}

bool TouchArea2D::HasCameraManager() {
    return SceneRootHooks::HasCameras();
}

}  // namespace game
