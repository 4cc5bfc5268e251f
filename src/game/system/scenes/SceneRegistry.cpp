/*
 * Holds the current mode's controller and main scene entries and replaces them when a mode change
 * completes. LoadController queues the new main scene and keeps its controller as pending; IsIdle
 * follows the load routine on the shared runner. CompleteLoad then tears down the old mode before
 * it installs the new one. The pending controller outlives that step, so that WaitPreload can run
 * its preload and let go of it.
 */
#include "game/system/scenes/SceneRegistry.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {
std::shared_ptr<SceneRegistry>& SceneRegistrySlot() {
    static std::shared_ptr<SceneRegistry> instance;
    return instance;
}
}  // namespace

SceneRegistry& SceneRegistry::Instance() {
    std::shared_ptr<SceneRegistry>& slot = SceneRegistrySlot();
    if (slot == nullptr) {
        ENG_REGISTER_STATIC_RESET([] { SceneRegistrySlot() = nullptr; });
        slot = std::make_shared<SceneRegistry>();
    }
    return *slot;
}

void SceneRegistry::LoadController(std::shared_ptr<SceneSetController> controller,
                                   std::shared_ptr<ParameterSet> parameters) {
    if (controller == nullptr)
        throw eng::ArgumentNullException("SceneRegistry::LoadController was given no controller");
    // The group and name are read before the controller is moved into pendingController_ on the
    // next line; after the move the local pointer is null.
    AddLoad(controller->GetSceneGroup(), controller->GetSceneName());
    pendingController_ = std::move(controller);
    pendingRoutine_ = StartLoadRoutine();
    SetParameters(std::move(parameters));
}

bool SceneRegistry::IsIdle() const {
    return pendingRoutine_ == nullptr || !IsOperationRunning(pendingRoutine_.get());
}

void SceneRegistry::CompleteLoad() {
    std::vector<std::shared_ptr<SceneEntry>> entries;
    const std::vector<std::string> names = CollectCompleted(entries);

    // The old controller goes before the duplicate check below. When a mode is reloaded over
    // itself, say from scene A to scene A, its name is already out of the map by then and the new
    // controller can register under it.
    if (!currentName_.empty())
        RemoveController(currentName_);

    if (names.empty())
        throw eng::ArgumentNullException("SceneRegistry::CompleteLoad: no scene has finished loading");
    const std::string& name = names.front();
    if (controllers_.contains(name))
        throw eng::ArgumentException("A controller is already registered under scene '" + name + "'");
    controllers_.emplace(name, pendingController_);
    currentName_ = name;

    // The asset loader holds each scene once: a mode reloaded over its own scene gets the very scene that is
    // loaded now, which must not be unloaded from under it.
    std::erase_if(currentEntries_, [&entries](const std::shared_ptr<SceneEntry>& old) {
        // Only an old entry with a valid scene can match a new one. Matching entries leave the
        // list without being unloaded, while the others, including those with no valid scene, go
        // through UnloadEntries.
        return old->scene.IsValid() &&
               std::any_of(entries.begin(), entries.end(),
                           [&old](const std::shared_ptr<SceneEntry>& e) { return e->scene == old->scene; });
    });
    UnloadEntries(currentEntries_);
    currentEntries_ = std::move(entries);

    if (std::shared_ptr<SceneSetController> current = GetCurrentController())
        current->SetMainEntry(currentEntries_.front());
    for (const std::shared_ptr<SceneEntry>& entry : currentEntries_)
        if (SceneRoot* root = entry->root.get())
            root->OnSceneEnter();
    eng::SceneManager::SetActiveScene(currentEntries_.front()->scene);

    // CollectCompleted left the loads in the list, so they are dropped here, and a null routine
    // makes IsIdle answer true. pendingController_ stays set on purpose: WaitPreload still needs
    // it and clears it after RunPreload.
    ClearPending();
    pendingRoutine_ = nullptr;
}

std::shared_ptr<SceneSetController> SceneRegistry::GetCurrentController() const {
    if (currentName_.empty())
        return nullptr;
    auto it = controllers_.find(currentName_);
    return it == controllers_.end() ? nullptr : it->second;
}

void SceneRegistry::SetParameters(std::shared_ptr<ParameterSet> parameters) {
    // Clearing the set that is handed in again would empty the arguments of the change it comes with.
    if (parameters_ != nullptr && parameters_ != parameters)
        parameters_->Clear();
    parameters_ = std::move(parameters);
}

void SceneRegistry::UnloadEntries(std::vector<std::shared_ptr<SceneEntry>>& list) {
    for (const std::shared_ptr<SceneEntry>& entry : list) {
        if (entry->scene.isLoaded())
            for (eng::GameObject* go : entry->scene.GetRootGameObjects())
                go->SetActive(false);
        // The root is told only after its scene's objects have been deactivated. A root reference
        // that is already null, as Dispose leaves it on a controller's main entry, gets no further
        // OnSceneLeave.
        if (SceneRoot* root = entry->root.get())
            root->OnSceneLeave();
        AssetLoader::Instance()->UnloadSceneByName(entry->group, entry->name);
        entry->root = nullptr;
    }
    list.clear();
}

void SceneRegistry::RemoveController(const std::string& name) {
    if (name.empty())
        return;
    auto it = controllers_.find(name);
    if (it == controllers_.end())
        return;
    // This copy keeps the controller alive past the erase. Dispose therefore runs when the
    // controller can no longer be found in the map, and GetCurrentController answers null during
    // it if this was the current name.
    std::shared_ptr<SceneSetController> controller = it->second;
    controllers_.erase(it);
    if (controller != nullptr)
        controller->Dispose();
}

eng::EnumeratorPtr SceneRegistry::PreloadRoutine(SteppedJob* operation) {
    return WaitPreload(weak_from_this(), operation).Share();
}

eng::Routine SceneRegistry::WaitPreload(std::weak_ptr<SceneLoaderBase> self, SteppedJob* operation) {
    while (true) {
        bool done = false;
        if (auto loader = self.lock()) {
            auto& registry = static_cast<SceneRegistry&>(*loader);
            // With no pending controller there is nothing to wait for, so the loop ends without a
            // yield and the operation finishes on this same advance.
            if (registry.pendingController_ == nullptr)
                break;
            if (!registry.pendingController_->IsPreloading()) {
                registry.pendingController_->RunPreload();
                registry.pendingController_ = nullptr;
                done = true;
            }
        } else {
            break;
        }
        co_yield nullptr;
        if (done)
            break;
    }
    operation->Finish();
}

}  // namespace game
