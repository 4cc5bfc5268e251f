#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/system/scenes/BootSceneSetController.h"

namespace game {

// Builds the scenes of the scene sets by code: each scene gets one root object carrying a plain scene root
// (main scenes; the first set's, the loading set's and the viewer set's are their scene-set hosts) or a
// sub-scene root (the scenes the sets preload),
// unless the extension the host passes gave it a root of its own. Everything else a scene holds is added by
// that extension, so no game content lives here.
//
// Booting into the first scene set:
//   SampleScenes::RegisterAll(extend);               // once the engine exists
//   (the registry table lists every entry of RegistryEntries(); the asset loader exists)
//   SceneRegistry::Instance().LoadScene<SampleScenes::FirstSceneSet>();
//   each frame until SceneRegistry::Instance().IsIdle(); then SceneRegistry::Instance().CompleteLoad();
// A set with sub-scenes then runs StartPreload(0), waits while IsPreloading(), RunPreload(),
// BuildRootTables() and changes to its first working state.
class SampleScenes {
public:
    using FirstSceneSet = BootSceneSetController;

    struct Entry {
        std::string group;
        std::string name;
        std::string address;
        // A mode's main scene, as opposed to a sub-scene its set preloads.
        bool mainScene = false;
        // A scene only the developer switch loads: its builder is registered by RegisterDeveloperScenes.
        bool developer = false;
    };
    // Called with each scene's root object right after it is built.
    using Extension = std::function<void(const Entry& scene, eng::GameObject* root)>;

    // Registers a builder for the main scene and every sub-scene of each scene set, the developer's scenes
    // aside.
    static void RegisterAll(Extension extend = {});
    // Registers the builders of the developer's scenes not registered yet; called only while the developer
    // switch is on.
    static void RegisterDeveloperScenes(Extension extend = {});
    // The object-registry entries all those scenes need (the developer's too): group, name and address.
    static std::vector<Entry> RegistryEntries();
    // The address a scene is registered under.
    static std::string AddressOf(const std::string& name) { return "scenes/" + name; }
};

}  // namespace game
