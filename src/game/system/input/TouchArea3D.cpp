/*
 * Tests a touch against a 3-D collider in two ways: HitTestAt casts its own ray through a given
 * screen point, while HitTest asks the pointer manager about this object on the hit channel.
 */
#include "game/system/input/TouchArea3D.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/system/input/PointerInput.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

namespace {
constexpr std::int32_t kMainViewCameraEntry = 0;
}

bool TouchArea3D::HitTestAt(eng::Vector2 position) {
    if (!collider3D)
        return false;
    if (eng::EventSystem::currentSelectedGameObject() != nullptr)
        return false;
    if (!SceneRootHooks::HasCameras())
        return false;
    // The camera entry may be null even though cameras exist, hence the second check before the
    // ray is made.
    const eng::Camera* camera =
        SceneRootHooks::Camera(hitChannel != 0 ? kMainViewCameraEntry : SceneRootHooks::kUiCameraEntry);
    if (camera == nullptr)
        return false;
    const eng::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    // Every hit along the ray is looked at, so an object in front does not hide this one.
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(ray))
        if (hit.collider->gameObject() == gameObject())
            return true;
    return false;
}

bool TouchArea3D::HitTest() {
    if (ContactCount() == 0 || !PointerInput::HasInstance())
        return false;
    return PointerInput::Instance()->IsObjectHit(gameObject(), hitChannel);
}

}  // namespace game
