#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"

namespace game {

class FieldCameraController;
class PerspectiveFieldCamera;

// Knows every camera of the running game: the scene fills `cameras` (at least 27 entries) and code asks for
// an entry by its fixed position, never creating or reordering cameras. Roles by entry: 0 main field view,
// 1 overlay, 2 UI (the world camera of every canvas), 3 common field set, 4-9 battle and effects, 10 and 11
// the tilted field view's layers, 12 second field view layer, 13 map graphics, 14 mode-switched, 15 render
// effects, 16-19 map-layer cameras, 20 perspective field, 21 off-screen capture, 22 scene-root switched,
// 23-26 the field view's camera pairs. Main thread only.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    // Screen-layer id to the camera entries that draw into that layer, in the order layers are retargeted.
    static const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>& LayerCameraTable();

    // Orthographic sizes of the overlay camera: landscape, and portrait (160 x 16 / 9).
    static constexpr float kOverlaySizeLandscape = 90.0f;
    static constexpr float kOverlaySizePortrait = 284.44446f;

    // Scene setting.
    std::vector<eng::Ref<eng::Camera>> cameras;
    // Scene setting: the field's one perspective camera. When the scene gives none (or it was destroyed),
    // GetPerspectiveCamera adds one to the manager's own object on first use.
    eng::Ref<PerspectiveFieldCamera> perspectiveCamera;
    PerspectiveFieldCamera* GetPerspectiveCamera();
    // Scene setting: the field camera component (the background blink). When the scene gives none (or it
    // was destroyed), GetFieldCameraController adds one to the manager's own object on first use.
    eng::Ref<FieldCameraController> fieldCameraController;
    FieldCameraController* GetFieldCameraController();

    // Also hands the scene roots (SceneRootHooks) the lookup of its entries, and takes it back when it goes.
    void Awake() override;
    void OnDestroy() override;
    // Points the layer cameras at their layers, shows display mode 0 and fits the overlay camera.
    void Start() override;
    // When the window's effective size or shape changed since the last frame: rebuilds the screen layers,
    // retargets every layer camera and fits the overlay camera, and says so for this frame.
    void Update() override;

    // Points every camera of every layer at the layer's current texture; the textures they drew into before
    // are destroyed at the end of the frame, each once however many cameras shared it.
    void RetargetAllLayers();
    // The same for one layer, leaving out `keep` (may be null); the old textures are destroyed at once. A
    // layer without cameras changes nothing.
    void RetargetLayer(std::int32_t layer, eng::Camera* keep);

    // IndexOutOfRangeException for an index outside the array; the reference may be empty (a missing or
    // destroyed camera), and using it then throws NullReferenceException.
    const eng::Ref<eng::Camera>& GetCamera(std::int32_t index) const;
    const eng::Ref<eng::Camera>& GetCamera00() const { return GetCamera(0); }
    const eng::Ref<eng::Camera>& GetCamera01() const { return GetCamera(1); }
    const eng::Ref<eng::Camera>& GetCamera02() const { return GetCamera(2); }
    const eng::Ref<eng::Camera>& GetCamera03() const { return GetCamera(3); }
    const eng::Ref<eng::Camera>& GetCamera04() const { return GetCamera(4); }
    const eng::Ref<eng::Camera>& GetCamera05() const { return GetCamera(5); }
    const eng::Ref<eng::Camera>& GetCamera06() const { return GetCamera(6); }
    const eng::Ref<eng::Camera>& GetCamera07() const { return GetCamera(7); }
    const eng::Ref<eng::Camera>& GetCamera08() const { return GetCamera(8); }
    const eng::Ref<eng::Camera>& GetCamera09() const { return GetCamera(9); }
    const eng::Ref<eng::Camera>& GetCamera10() const { return GetCamera(10); }
    const eng::Ref<eng::Camera>& GetCamera11() const { return GetCamera(11); }
    const eng::Ref<eng::Camera>& GetCamera12() const { return GetCamera(12); }
    const eng::Ref<eng::Camera>& GetCamera13() const { return GetCamera(13); }
    const eng::Ref<eng::Camera>& GetCamera14() const { return GetCamera(14); }
    const eng::Ref<eng::Camera>& GetCamera15() const { return GetCamera(15); }
    const eng::Ref<eng::Camera>& GetCamera20() const { return GetCamera(20); }
    const eng::Ref<eng::Camera>& GetCamera21() const { return GetCamera(21); }
    const eng::Ref<eng::Camera>& GetCamera22() const { return GetCamera(22); }
    // Entry 16 + index (index 0-3 for the object layers 9-12).
    const eng::Ref<eng::Camera>& GetLayerCamera(std::int32_t index) const { return GetCamera(16 + index); }
    // Entry 23 + index + 2 x variant.
    const eng::Ref<eng::Camera>& GetPairedCamera(std::int32_t index, bool variant) const {
        return GetCamera(23 + index + (variant ? 2 : 0));
    }

    // The overlay camera (entry 1) keeps one size in landscape and another in portrait.
    void FitOverlayCamera();
    // True only in the frame in which the screen layers were rebuilt.
    bool WereLayersRebuilt() const { return layersRebuilt_; }

private:
    bool layersRebuilt_ = false;
};

}  // namespace game
