/*
 * Assembles the scene objects of the tilted view and later strips them of their graphics. Build
 * works from the top down, because each new object needs its parent's transform, and it leaves the
 * references on the rig component for the camera code that moves the parts. Release drops the map
 * material and clears the drawn picture but keeps the objects and references, and passes over a
 * sky, plane or camera that is missing.
 */
#include "game/field/actors/PerspectiveCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/RenderTextureUtil.h"
#include "game/field/actors/CurvedScreenPlane.h"
#include "game/field/actors/FieldActorVisual.h"

namespace game {

namespace {
eng::GameObject* Child(const char* name, eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create(name);
    // With false the child keeps its local placement, so it follows the parent from the start
    // instead of holding its world place.
    object->transform()->SetParent(parent, false);
    return object;
}
}  // namespace

PerspectiveCameraRig* PerspectiveCameraRig::Build(eng::Transform* parent) {
    eng::GameObject* root = Child("PerspectiveRig", parent);
    auto* rig = root->AddComponent<PerspectiveCameraRig>();
    rig->sky = Child("PerspectiveSky", root->transform())->AddComponent<CurvedScreenPlane>();
    eng::GameObject* pivot = Child("PerspectivePivot", root->transform());
    rig->pivot = pivot->transform();
    rig->camera = Child("PerspectiveCamera", pivot->transform())->AddComponent<eng::Camera>();
    eng::GameObject* counterPart = Child("PerspectiveCounterPart", pivot->transform());
    rig->counterPart = counterPart->transform();
    rig->mapPlane = Child("PerspectiveMapPlane", counterPart->transform())->AddComponent<eng::MeshRenderer>();
    rig->backdropPlane =
        Child("PerspectiveBackdropPlane", counterPart->transform())->AddComponent<eng::MeshRenderer>();
    eng::GameObject* visual = Child("PerspectiveRigVisual", root->transform());
    rig->rigVisual = visual->AddComponent<FieldActorVisual>();
    visual->AddComponent<PerspectiveRigMember>();
    return rig;
}

void PerspectiveCameraRig::Release() {
    if (CurvedScreenPlane* layer = sky.get())
        layer->Release();
    if (eng::Renderer* plane = mapPlane.get()) {
        if (eng::Material* material = plane->sharedMaterial()) {
            material->SetTexture(CurvedScreenPlane::kMainTexture, nullptr);
            material->set_shader("");
            eng::Object::Destroy(material);
        }
        // The renderer outlives its material, so it must let go of the one just destroyed.
        plane->set_sharedMaterial(nullptr);
    }
    if (eng::Camera* view = camera.get(); view != nullptr && view->targetTexture() != nullptr)
        RenderTextureUtil::Clear(view->targetTexture());
}

}  // namespace game
