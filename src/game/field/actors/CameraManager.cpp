/*
 * Gives access to the scene's cameras by fixed entry number and connects the layer cameras to the
 * render textures of the ScreenManager. Awake publishes the entry lookup to the scene roots and
 * OnDestroy withdraws it. Retargeting follows one pattern: every camera concerned is given its new
 * texture first, and only then are the replaced textures destroyed.
 */
#include "game/field/actors/CameraManager.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"
#include "game/field/actors/FieldCameraController.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

void CameraManager::Awake() {
    // An object that fails to register as the instance must not install the hook.
    if (!RegisterInstance())
        return;
    // The lambda captures nothing and looks the instance up on each call, so it cannot hold a
    // pointer to a destroyed manager.
    SceneRootHooks::Current().camera = [](std::int32_t entry) -> eng::Camera* {
        if (!HasInstance())
            throw eng::NullReferenceException("The camera manager is gone; camera entry " +
                                              std::to_string(entry) + " cannot be given");
        return Instance()->GetCamera(entry).get();
    };
}

void CameraManager::OnDestroy() {
    // Only the registered instance withdraws the hook, so a duplicate being destroyed leaves the
    // live lookup in place. The test has to come before ClearInstance, while the registration can
    // still be compared.
    if (HasInstance() && Instance() == this)
        SceneRootHooks::Current().camera = nullptr;
    ClearInstance();
}

const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>& CameraManager::LayerCameraTable() {
    // Layer 0 is the full-resolution layer: the overlay, UI and common field cameras stay sharp in it.
    static const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> table{
        {0, {1, 2, 3}}, {1, {0, 12}}, {2, {10}}, {3, {4}}, {4, {11}},
    };
    return table;
}

const eng::Ref<eng::Camera>& CameraManager::GetCamera(std::int32_t index) const {
    // With 27 cameras the last valid index is 26, which is what GetPairedCamera(1, true) asks for:
    // 23 + 1 + 2.
    if (index < 0 || static_cast<std::size_t>(index) >= cameras.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("Camera entry {} is outside the camera array of {}", index, cameras.size()));
    return cameras[static_cast<std::size_t>(index)];
}

PerspectiveFieldCamera* CameraManager::GetPerspectiveCamera() {
    // The added component is stored in the field, so later calls return the same one instead of
    // adding another.
    if (!perspectiveCamera)
        perspectiveCamera = gameObject()->AddComponent<PerspectiveFieldCamera>();
    return perspectiveCamera.get();
}

FieldCameraController* CameraManager::GetFieldCameraController() {
    if (!fieldCameraController)
        fieldCameraController = gameObject()->AddComponent<FieldCameraController>();
    return fieldCameraController.get();
}

void CameraManager::Start() {
    RetargetAllLayers();
    ScreenManager::Instance().SetDisplayMode(false, false);
    FitOverlayCamera();
}

void CameraManager::Update() {
    layersRebuilt_ = false;
    if (ScreenManager::Instance().RefreshIfScreenChanged())
        return;
    RetargetAllLayers();
    layersRebuilt_ = true;
    FitOverlayCamera();
}

void CameraManager::RetargetAllLayers() {
    ScreenManager& screen = ScreenManager::Instance();
    // Keyed by instance id because cameras of one layer can share a texture. If entries 1, 2 and 3
    // all return the same old texture, emplace keeps it once and it is destroyed once.
    std::map<int, eng::RenderTexture*> replaced;
    for (const auto& [layer, entries] : LayerCameraTable())
        for (std::int32_t entry : entries)
            if (eng::RenderTexture* old = screen.AssignLayerTexture(layer, GetCamera(entry).get()))
                replaced.emplace(old->GetInstanceID(), old);
    // Destruction waits until all layers are done, so no texture goes while a camera later in the
    // loop still targets it.
    for (const auto& [id, texture] : replaced)
        eng::Object::Destroy(texture);
}

void CameraManager::RetargetLayer(std::int32_t layer, eng::Camera* keep) {
    const auto& table = LayerCameraTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.first == layer; });
    // Only layers 0 to 4 have a row; layer 5, for example, ends here.
    if (row == table.end())
        return;
    ScreenManager& screen = ScreenManager::Instance();
    std::map<int, eng::RenderTexture*> replaced;
    for (std::int32_t entry : row->second) {
        eng::Camera* camera = GetCamera(entry).get();
        // A null keep skips no entry, not even one whose camera is missing.
        if (keep != nullptr && camera == keep)
            continue;
        if (eng::RenderTexture* old = screen.AssignLayerTexture(layer, camera))
            replaced.emplace(old->GetInstanceID(), old);
    }
    for (const auto& [id, texture] : replaced)
        eng::Object::DestroyImmediate(texture);
}

void CameraManager::FitOverlayCamera() {
    eng::Camera& overlay = *GetCamera01();
    // A square window counts as landscape: 1080 x 1080 and 1920 x 1080 get 90, 1080 x 1920 gets
    // 284.44446.
    overlay.orthographicSize =
        eng::Screen::width() < eng::Screen::height() ? kOverlaySizePortrait : kOverlaySizeLandscape;
}

}  // namespace game
