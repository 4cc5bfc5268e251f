/*
 * Turns the controllers' scene tables into scene builders and registry entries. AllScenes flattens
 * every listed set into one list, which is rebuilt on each call. RegisterAll and
 * RegisterDeveloperScenes split that list by the developer flag, while RegistryEntries returns it
 * whole. A builder creates the root object, lets the extension work on it and then adds a default
 * scene root if it has none.
 */
#include "game/system/scenes/SampleScenes.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "game/system/modes/BasicSceneRoot.h"
#include "game/system/modes/BasicSubSceneRoot.h"
#include "game/system/scenes/BootSceneSetController.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/PreloadOnlyController.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerD.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/SceneSetHostA.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/scenes/SceneSetHostD.h"

namespace game {

namespace {
// Splits each key at its first colon: "scene:Preload0" gives the group "scene", the name
// "Preload0" and the address "scenes/Preload0". A key without a colon becomes both group and name,
// because npos + 1 wraps to 0.
void AddSampleSceneKeys(const SceneSetController::KeyList& keys, bool developer,
                        std::vector<SampleScenes::Entry>& out) {
    for (const std::string& key : keys) {
        const std::size_t colon = key.find(':');
        SampleScenes::Entry entry{key.substr(0, colon), key.substr(colon + 1), {}, false, developer};
        entry.address = SampleScenes::AddressOf(entry.name);
        // Several key lists may name the same scene; the first entry for a group and name wins and
        // keeps its flags.
        const bool known = std::any_of(out.begin(), out.end(), [&](const SampleScenes::Entry& e) {
            return e.group == entry.group && e.name == entry.name;
        });
        if (!known)
            out.push_back(std::move(entry));
    }
}

void AddSet(const std::string& group, const std::string& mainScene,
            const std::vector<SceneSetController::KeyList>& keyLists, std::vector<SampleScenes::Entry>& out) {
    // The main scene goes in first and without the duplicate check, so a key list that names it
    // again cannot add it as a sub-scene. Two sets with the same main scene would give two
    // entries.
    out.push_back({group, mainScene, SampleScenes::AddressOf(mainScene), true});
    for (const SceneSetController::KeyList& keys : keyLists)
        AddSampleSceneKeys(keys, false, out);
}

void AddSet(const SceneSetTable& table, std::vector<SampleScenes::Entry>& out) {
    AddSet(table.group, table.mainScene, table.keyLists, out);
}

std::vector<SampleScenes::Entry> AllScenes() {
    std::vector<SampleScenes::Entry> scenes;
    // The first set's main scene is the scene-only set's too.
    AddSet(BootSceneSetController::kGroup, BootSceneSetController::kSceneName,
           BootSceneSetController::KeyLists(), scenes);
    AddSet(SceneSetControllerA::Data(), scenes);
    AddSet(SceneSetControllerB::Data(), scenes);
    AddSet(SceneSetControllerC::Data(), scenes);
    AddSet(PreloadOnlyController::kGroup, PreloadOnlyController::kSceneName,
           PreloadOnlyController::KeyLists(), scenes);
    AddSet(MainSceneSetController::Data(), scenes);
    // Comes after the main set's own lists, so a scene already listed stays an ordinary one that
    // RegisterAll registers; only scenes new to the list are marked as the developer's.
    AddSampleSceneKeys(MainSceneSetController::DeveloperKeys(), true, scenes);
    AddSet(SceneSetControllerE::kGroup, SceneSetControllerE::kSceneName, SceneSetControllerE::KeyLists(),
           scenes);
    // No key lists are passed for this set, so it adds its main scene alone.
    AddSet(SceneSetControllerD::kGroup, SceneSetControllerD::kSceneName, {}, scenes);
    return scenes;
}

void RegisterSampleScene(const SampleScenes::Entry& entry, const SampleScenes::Extension& extend) {
    // Entry and extension are captured by copy, since the builder can run after the list that held
    // the entry is gone.
    eng::SceneCatalog::Register(entry.address, [entry, extend](eng::Scene) {
        eng::GameObject* root = eng::GameObject::Create(entry.name);
        // The extension runs before the default root is chosen, because a SceneRoot it puts on
        // this object decides whether one is added at all.
        if (extend)
            extend(entry, root);
        // A scene the extension gave a root of its own keeps it: a scene has one root.
        if (root->GetComponent<SceneRoot>() != nullptr)
            return;
        // Hosts are chosen by scene name, without comparing the group. The mainScene test keeps a
        // sub-scene of the same name from getting a host, and a main scene matching none of the
        // names falls through to BasicSceneRoot.
        if (entry.mainScene && entry.name == BootSceneSetController::kSceneName)
            root->AddComponent<SceneSetHost>()->sceneNames = BootSceneSetController::SceneNames();
        else if (entry.mainScene && entry.name == SceneSetControllerE::kSceneName)
            root->AddComponent<SceneSetHostD>()->sceneNames = SceneSetControllerE::SceneNames();
        else if (entry.mainScene && entry.name == SceneSetControllerB::Data().mainScene)
            root->AddComponent<SceneSetHostB>()->sceneNames = SceneSetControllerB::Data().sceneNames;
        else if (entry.mainScene && entry.name == SceneSetControllerA::Data().mainScene)
            root->AddComponent<SceneSetHostA>()->sceneNames = SceneSetControllerA::Data().sceneNames;
        else if (entry.mainScene && entry.name == SceneSetControllerC::Data().mainScene)
            root->AddComponent<SceneSetHostC>()->sceneNames = SceneSetControllerC::Data().sceneNames;
        else if (entry.mainScene)
            root->AddComponent<BasicSceneRoot>();
        else
            root->AddComponent<BasicSubSceneRoot>();
    });
}
}  // namespace

void SampleScenes::RegisterAll(Extension extend) {
    // Registers without asking the catalogue whether a builder exists, unlike
    // RegisterDeveloperScenes.
    for (const Entry& entry : AllScenes())
        if (!entry.developer)
            RegisterSampleScene(entry, extend);
}

void SampleScenes::RegisterDeveloperScenes(Extension extend) {
    // The boot may run again in the same engine: a builder already there stays.
    for (const Entry& entry : AllScenes())
        if (entry.developer && !eng::SceneCatalog::Contains(entry.address))
            RegisterSampleScene(entry, extend);
}

std::vector<SampleScenes::Entry> SampleScenes::RegistryEntries() {
    return AllScenes();
}

}  // namespace game
