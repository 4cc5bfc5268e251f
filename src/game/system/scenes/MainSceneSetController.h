#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetTable.h"
#include "game/system/scenes/StatefulSceneSet.h"

namespace game {

// The scene set of the main game (field, events, menus, battles): 17 states over eight named sub-scenes, one
// further scene that has a key but no ready bit, and the developer's two debug scenes, named with the others
// but loaded (with the last list) only while the developer switch is on. It registers its states without
// entering one; the main scene's root changes the state. Disposing it also clears the timers, which belong to
// this mode.
class MainSceneSetController final : public StatefulSceneSet<MainSceneSetRoot> {
public:
    static constexpr int kStateCount = 17;
    // The debug scene's name (its ready bit follows the other scenes') and its key.
    static constexpr const char* kDebugSceneName = "MainDebug";
    static constexpr const char* kDebugSceneKey = "scene:MainDebug";
    // The developer's second scene, whose root shows or hides the debug overlay as the main state changes.
    static constexpr const char* kDebugModesSceneName = "MainDebugModes";
    static constexpr const char* kDebugModesSceneKey = "scene:MainDebugModes";

    MainSceneSetController();

    static const SceneSetTable& Data();
    // The last key list, which the flow preloads once the field shows; the developer's scenes come with it.
    static constexpr int kDeveloperKeyList = 6;
    // The keys of the scenes only the developer switch loads: with key list 0 (all the set's scenes, loaded
    // as the set starts and unloaded as it goes) and with the last list (preloaded as the set's entries).
    static const KeyList& DeveloperKeys();
    // Key list 0 as the set loads it now: the table's, and the developer keys while the switch is on.
    static const KeyList& StartKeys();
    // The table's key list of that index, extended by the developer keys as above while the switch is on.
    const KeyList* GetKeyList(int index) const override;
    // The scenes whose visibility ApplyListedVisibility sets.
    static const std::vector<std::string>& ListedScenes();
    // The scenes the base-ready test looks at (only those that have a ready bit count).
    static const std::vector<std::string>& BaseScenes();
    // The category mask of a state (0 to 16), read by event commands; 0 for other states.
    static std::int32_t GetCategoryMask(int state);

    SceneRootBase* GetScene0Root() const;
    // Kind 3 asks scene 0's root and kind 13 scene 3's root; every other kind is ready. The asked scene must
    // be loaded with a scene-root base as its root (InvalidOperationException otherwise).
    bool IsReadyFor(int kind) const;
    // Shows or hides every listed scene by whether the current state lists it; the shown list is unchanged.
    void ApplyListedVisibility();
    void CollectListedRoots(std::vector<SceneRootBase*>& list) const;
    // Whether every scene whose flag the mask holds is loaded.
    bool IsMaskReady(std::uint32_t mask) const;
    // Whether the mask holds the bits of the base scenes.
    static bool IsBaseReady(std::uint32_t mask);

    // Loads the main controller through the scene registry and starts every sub-scene of key list 0 loading
    // at once, so they arrive while the main scene does.
    static void StartMainMode(std::shared_ptr<ParameterSet> parameters = nullptr);
    // Unloads every scene of key list 0 and the main scene.
    static void UnloadAll();
    // Releases the assets the set lists for its state 0 (the loaded scenes of that state's list) before a
    // screen leaves for another set; the list is empty so far.
    static void ReleaseState0Assets();
    // Unloads main scenes 6, 5, 3 and 1 and forgets them; each must be loaded (KeyNotFoundException
    // otherwise, after the ones before it were unloaded).
    void UnloadExtraScenes();
    // The field's four scenes (the field, its overlay, its second scene and the keyed scene without a ready
    // bit), which SwitchSceneSet shows.
    static const std::vector<std::string>& FieldSceneSetScenes();
    // Shows the field's four scenes and hides the set's other shown scenes; the state stays as it is, and a
    // scene that is not loaded is left out.
    void SwitchSceneSet();

    void Dispose() override;

private:
    // Lists 0 and kDeveloperKeyList with the developer keys while the switch is on; null otherwise.
    static const KeyList* DeveloperKeyList(int index);
};

// The field's scene set, as the event commands name it: the main set holds the field's scenes.
using FieldSceneSetController = MainSceneSetController;

}  // namespace game
