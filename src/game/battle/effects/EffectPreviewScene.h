#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CameraTextureBinder;
class EffectListLoader;
class EffectPreviewController;

// The root of the effect preview, a developer scene of its own: its boot brings up only what the preview's
// battle stage needs, one step per resumption: (1) the sound manager and the asset loader, then the data
// (the registry table, the renderer binder, master data); (2) the fonts; (3) the message tables; (4) the
// build variant's hooks and the service hub's providers, cleared user data, the shake controller with this
// root's receiver, then the controller's set-up; (5) the effect list's fill, when the scene has a list; (6)
// the default display mode and the UI camera shown. Nothing of the game's flow starts it: the host does with
// a developer option. A missing service, controller or camera is the null-reference error that ends the
// boot. Main thread only.
class EffectPreviewScene : public eng::MonoBehaviour {
public:
    static constexpr const char* kRegistryAddress = "registry";
    static constexpr const char* kReadyLine = "Effect preview: the scene is up";

    eng::Ref<EffectPreviewController> controller;
    eng::Ref<EffectListLoader> effectList;
    // Binds the render textures of its first four renderers to camera entries 6 to 9.
    eng::Ref<CameraTextureBinder> rendererList;
    // The characters (by record id) the cleared user data gets as the party the stage shows.
    std::vector<std::int32_t> partyCharacterIds;
    // Run once the registry store is installed (the host registers its prefab builders there).
    std::function<void()> onRegistryLoaded;

    void Start() override;
    eng::Routine BootRoutine();
    eng::Routine LoadData();
    eng::Routine LoadRegistry();
    // Once the loader has the registry table (or gave up on it): the object registry's store made from it;
    // false, with a warning naming the owner, when it did not load.
    static bool InstallRegistryStore(const char* owner);
    // Camera entry 4's local position becomes (x, y, its z).
    static void SetCameraPosition(float x, float y);

    // The boot steps begun, in order (1 to 6), and whether the boot finished.
    const std::vector<std::int32_t>& stepsRun() const { return steps_; }
    bool IsReady() const { return ready_; }
    // The shake offsets the receiver was handed.
    std::int32_t shakeCount() const { return shakeCount_; }
    std::string TypeName() const override { return "EffectPreviewScene"; }

private:
    std::vector<std::int32_t> steps_;
    bool ready_ = false;
    std::int32_t shakeCount_ = 0;
};

}  // namespace game
