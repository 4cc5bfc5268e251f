/*
 * Describes the main game's scene set as one static table and answers questions about it: which
 * keys to load, which scenes a state shows, which are ready. StartMainMode requests the main scene
 * and the sub-scenes of StartKeys, and UnloadAll walks the same kind of list to let them go. The
 * instance methods work on the entries inherited from StatefulSceneSet and find them by name, so a
 * name in the table must match the name in its key.
 */
#include "game/system/scenes/MainSceneSetController.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {
using MainSceneNames = std::vector<std::string>;
const char* const kGroup = "scene";
}  // namespace

// The position of a name in the scene list is also its bit in the ready mask: Main0 is bit 0,
// Main7 bit 7, and the debug scenes take bits 8 and 9. Inserting a name in the middle would shift
// the later bits and the indices used by IsReadyFor and UnloadExtraScenes. MainX has keys and
// appears in states but not in the name list, so it has no bit.
const SceneSetTable& MainSceneSetController::Data() {
    static const SceneSetTable table{
        kGroup,
        "Main",
        {"Main0", "Main1", "Main2", "Main3", "Main4", "Main5", "Main6", "Main7", kDebugSceneName,
         kDebugModesSceneName},
        {{"scene:Main0", "scene:Main1", "scene:Main2", "scene:Main3", "scene:Main4", "scene:Main5",
          "scene:Main6", "scene:MainX"},
         {"scene:Main0", "scene:Main2", "scene:Main6"},
         {"scene:Main1"},
         {"scene:MainX"},
         {"scene:Main3"},
         {"scene:Main4"},
         {"scene:Main5", "scene:Main7"}},
        {{0, MainSceneNames{}, false},
         {1, MainSceneNames{"Main0", "MainX"}},
         {2, MainSceneNames{"Main0"}},
         {3, MainSceneNames{"Main0", "Main2", "MainX"}},
         {4, MainSceneNames{"Main0", "Main2", "MainX"}},
         {5, MainSceneNames{"Main0", "Main1"}},
         {6, MainSceneNames{"Main0", "Main6"}},
         {7, MainSceneNames{"Main0", "Main6"}},
         {8, MainSceneNames{"Main0", "MainX"}},
         {9, MainSceneNames{"Main0", "Main1", "Main5", "MainX"}},
         // No list: entering it leaves the shown scenes as they are.
         {10, std::nullopt},
         {11, MainSceneNames{"Main0", "Main2", "MainX"}},
         {12, MainSceneNames{"Main0", "MainX"}},
         {13, MainSceneNames{"Main3", "Main4", "MainX"}},
         {14, MainSceneNames{}},
         {15, MainSceneNames{"Main7"}},
         {16, MainSceneNames{"Main0", "Main6"}}},
        false,
    };
    return table;
}

const SceneSetController::KeyList& MainSceneSetController::DeveloperKeys() {
    static const KeyList keys{kDebugSceneKey, kDebugModesSceneKey};
    return keys;
}

const SceneSetController::KeyList& MainSceneSetController::StartKeys() {
    const KeyList* keys = DeveloperKeyList(0);
    return keys != nullptr ? *keys : Data().keyLists[0];
}

// The switch is tested at each call, while the extended lists are built once and kept, so callers
// may hold the returned pointer. For index 6 the result is Main5, Main7 and then the two debug
// scenes; for indices other than 0 and 6 it is null.
const SceneSetController::KeyList* MainSceneSetController::DeveloperKeyList(int index) {
    if (!DeveloperSettings::IsEnabled() || (index != 0 && index != kDeveloperKeyList))
        return nullptr;
    const auto extended = [](int list) {
        KeyList keys = Data().keyLists[static_cast<std::size_t>(list)];
        keys.insert(keys.end(), DeveloperKeys().begin(), DeveloperKeys().end());
        return keys;
    };
    static const KeyList first = extended(0);
    static const KeyList last = extended(kDeveloperKeyList);
    return index == 0 ? &first : &last;
}

const SceneSetController::KeyList* MainSceneSetController::GetKeyList(int index) const {
    const KeyList* keys = StatefulSceneSet::GetKeyList(index);
    const KeyList* developer = DeveloperKeyList(index);
    return developer != nullptr ? developer : keys;
}

// Main7 and the debug scenes are left out, so ApplyListedVisibility never touches them.
const std::vector<std::string>& MainSceneSetController::ListedScenes() {
    static const MainSceneNames names{"Main0", "Main1", "Main2", "Main3", "Main4", "Main5", "MainX", "Main6"};
    return names;
}

const std::vector<std::string>& MainSceneSetController::BaseScenes() {
    static const MainSceneNames names{"Main0", "MainX"};
    return names;
}

std::int32_t MainSceneSetController::GetCategoryMask(int state) {
    // The category of each state as the event commands read it. Bit 1 is the field's actors, bit 2 the
    // map's other group members. The message commands put state 8's mask in place while a message shows
    // (the actors only: the speaker and the villagers go on standing and turning) and state 12's once it
    // closes (everything on the map again).
    static const std::array<std::int32_t, kStateCount> masks{0, 1, 1, 3, 3, 1, 1, 1, 1,
                                                             1, 0, 3, 3, 4, 0, 0, 1};
    // State 3 gives 3, which is bits 1 and 2 together, and state 13 gives 4. A state of -1 or 17
    // is outside the array and gives 0.
    return state >= 0 && state < kStateCount ? masks[static_cast<std::size_t>(state)] : 0;
}

MainSceneSetController::MainSceneSetController() : StatefulSceneSet(Data()) {}

// Answers null when Main0 has no entry or its root is of another type; unlike IsReadyFor, it does
// not throw.
SceneRootBase* MainSceneSetController::GetScene0Root() const {
    EntryPtr entry = FindEntry(Data().sceneNames[0]);
    return entry != nullptr ? dynamic_cast<SceneRootBase*>(entry->root.get()) : nullptr;
}

// Walks the names, not the bits: an empty mask is ready, and a bit that belongs to no name is
// ignored. A flagged scene without an entry counts as not loaded.
bool MainSceneSetController::IsMaskReady(std::uint32_t mask) const {
    for (const std::string& name : Data().sceneNames) {
        if (TestSceneFlag(mask, name) == 0)
            continue;
        const EntryPtr entry = FindEntry(name);
        if (entry == nullptr || !entry->loaded)
            return false;
    }
    return true;
}

bool MainSceneSetController::IsReadyFor(int kind) const {
    int scene = -1;
    if (kind == 3)
        scene = 0;
    else if (kind == 13)
        scene = 3;
    else
        return true;
    const std::string& name = Data().sceneNames[static_cast<std::size_t>(scene)];
    EntryPtr entry = FindEntry(name);
    auto* root =
        entry != nullptr && entry->loaded ? dynamic_cast<SceneRootBase*>(entry->root.get()) : nullptr;
    // A missing entry, a scene still loading and a root of another type all arrive here as null,
    // so callers must ask for kinds 3 and 13 only once Main0 or Main3 is loaded.
    if (root == nullptr)
        throw eng::InvalidOperationException("Main scene '" + name +
                                             "' is not loaded with a SceneRootBase root");
    return root->IsReadyFor(kind);
}

void MainSceneSetController::ApplyListedVisibility() {
    // A null list means no scene is shown, so each listed scene that has a root is then hidden.
    const std::vector<std::string>* shown = ScenesOf(CurrentState());
    for (const std::string& name : ListedScenes()) {
        EntryPtr entry = FindEntry(name);
        if (entry == nullptr)
            continue;
        auto* root = dynamic_cast<SceneRootBase*>(entry->root.get());
        if (root == nullptr)
            continue;
        root->SetVisible(shown != nullptr && std::find(shown->begin(), shown->end(), name) != shown->end());
    }
}

void MainSceneSetController::CollectListedRoots(std::vector<SceneRootBase*>& list) const {
    const std::vector<SceneRootBase*> roots = GetRoots(ListedScenes());
    list.insert(list.end(), roots.begin(), roots.end());
}

bool MainSceneSetController::IsBaseReady(std::uint32_t mask) {
    const MainSceneNames& names = Data().sceneNames;
    for (const std::string& base : BaseScenes()) {
        auto it = std::find(names.begin(), names.end(), base);
        // MainX has no place in the name list and is skipped, which leaves Main0 as the one base
        // scene tested: mask 1 passes, mask 6 fails.
        if (it == names.end())
            continue;
        if ((mask & (1u << (it - names.begin()))) == 0)
            return false;
    }
    return true;
}

void MainSceneSetController::StartMainMode(std::shared_ptr<ParameterSet> parameters) {
    SceneRegistry::Instance().LoadScene<MainSceneSetController>(std::move(parameters));
    for (const std::string& key : StartKeys()) {
        // A key such as "scene:Main0" splits into the group "scene" and the name "Main0"; one
        // without both parts is passed over.
        const std::vector<std::string> parts = ParseKey(key);
        if (parts.size() < 2)
            continue;
        AssetLoader::Instance()->TryLoadByName<eng::SceneInstance>(parts[0], parts[1], false);
    }
}

void MainSceneSetController::ReleaseState0Assets() {
    // Tested first so that the call does nothing when no asset loader exists.
    if (!AssetLoader::HasInstance())
        return;
    for (const SceneSetTable::State& state : Data().states) {
        if (state.state != 0 || !state.scenes)
            continue;
        for (const std::string& name : *state.scenes)
            if (AssetLoader::Instance()->GetSceneOf(kGroup, name) != nullptr)
                AssetLoader::Instance()->UnloadSceneByName(kGroup, name);
    }
}

void MainSceneSetController::UnloadAll() {
    for (const std::string& key : StartKeys()) {
        const std::vector<std::string> parts = ParseKey(key);
        if (parts.size() < 2)
            continue;
        AssetLoader::Instance()->UnloadSceneByName(parts[0], parts[1]);
    }
    AssetLoader::Instance()->UnloadSceneByName(Data().group, Data().mainScene);
}

const std::vector<std::string>& MainSceneSetController::FieldSceneSetScenes() {
    static const MainSceneNames names{"Main0", "Main1", "Main2", "MainX"};
    return names;
}

void MainSceneSetController::SwitchSceneSet() {
    ApplyStateScenes(FieldSceneSetScenes());
}

void MainSceneSetController::UnloadExtraScenes() {
    // These are positions in the table's name list, so the scenes go in the order Main6, Main5,
    // Main3, Main1.
    for (int scene : {6, 5, 3, 1}) {
        const std::string& name = Data().sceneNames[static_cast<std::size_t>(scene)];
        EntryPtr entry = FindEntry(name);
        if (entry == nullptr || !entry->loaded)
            throw eng::KeyNotFoundException("Main scene '" + name + "' is not loaded");
        if (entry->scene.isLoaded())
            for (eng::GameObject* go : entry->scene.GetRootGameObjects())
                go->SetActive(false);
        // The root gets its leave call before the unload, while its scene's objects still exist to
        // be released. The entry is removed last because its group and name are needed for the
        // unload; name itself refers to the static table and outlives the entry.
        if (auto* root = dynamic_cast<SceneRootBase*>(entry->root.get()))
            root->OnSceneLeave();
        AssetLoader::Instance()->UnloadSceneByName(entry->group, entry->name);
        entry->root = nullptr;
        RemoveEntry(name);
    }
}

void MainSceneSetController::Dispose() {
    StatefulSceneSet::Dispose();
    // Cleared after the base has been disposed, so a timer started during that teardown goes too.
    TimerManager::Instance().Clear();
}

}  // namespace game
