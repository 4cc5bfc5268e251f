/*
 * Keeps the scene records and does the immediate work of building and unloading scenes. Scenes are
 * named by integer handles that count up from 1, so 0 can stand for none in building_ and active_.
 * BuildNow creates a record, runs the registered builder while building_ points new objects at it,
 * then marks it loaded and activates its roots. UnloadNow destroys the roots, drops the record and
 * picks another active scene if needed.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Drops the directory and the last extension: "Levels/Town.unity" gives "Town".
std::string SceneNameOf(const std::string& address) {
    return std::filesystem::path(address).stem().string();
}
}  // namespace

SceneSystem::SceneSystem() {
    Data& keep = Create("DontDestroyOnLoad");
    keep.loaded = keep.activated = true;
    keep_ = keep.handle;
    // Like the engine, there is always an active scene; until the first load it is an empty one.
    Data& first = Create("Untitled");
    first.loaded = first.activated = true;
    active_ = first.handle;
}

SceneSystem::Data* SceneSystem::Find(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle)
            return s.get();
    return nullptr;
}

const SceneSystem::Data* SceneSystem::Find(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle == handle)
            return s.get();
    return nullptr;
}

// building_ wins over active_, so objects made by an additive builder land in the new scene while
// the old one is still active.
int SceneSystem::TargetSceneForNewObject() const {
    return building_ != 0 ? building_ : active_;
}

std::vector<SceneSystem::Data*> SceneSystem::LoadedScenes() {
    std::vector<Data*> out;
    for (auto& s : scenes_)
        if (s->loaded && s->handle != keep_)
            out.push_back(s.get());
    if (Data* keep = Find(keep_))
        out.push_back(keep);
    return out;
}

std::vector<SceneSystem::Data*> SceneSystem::AllScenes() {
    std::vector<Data*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

SceneSystem::Data& SceneSystem::Create(const std::string& address) {
    auto data = std::make_unique<Data>();
    data->handle = nextHandle_++;
    data->address = address;
    data->name = SceneNameOf(address);
    // Each record has its own heap allocation, so references and Data pointers stay valid when the
    // vector grows; only Remove ends them.
    scenes_.push_back(std::move(data));
    return *scenes_.back();
}

void SceneSystem::Remove(int handle) {
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [handle](const auto& s) { return s->handle == handle; }),
                  scenes_.end());
}

void SceneSystem::AddRoot(int handle, GameObject* go) {
    Data* data = Find(handle);
    if (data == nullptr)
        throw InvalidOperationException("No scene with handle " + std::to_string(handle));
    data->roots.push_back(go);
    SetSceneOfTree(go, handle);
}

// Only the list entry goes; the object keeps its scene handle until SetSceneOfTree gives it
// another.
void SceneSystem::RemoveRoot(int handle, GameObject* go) {
    if (Data* data = Find(handle))
        data->roots.erase(std::remove(data->roots.begin(), data->roots.end(), go), data->roots.end());
}

void SceneSystem::SetSceneOfTree(GameObject* go, int handle) {
    go->sceneHandle_ = handle;
    for (Transform* child : go->transform()->children())
        SetSceneOfTree(child->gameObject(), handle);
}

Scene SceneSystem::BuildNow(const std::string& address, LoadSceneMode mode) {
    auto it = catalog_.find(address);
    if (it == catalog_.end())
        throw ArgumentException("Scene '" + address + "' is not registered");
    Engine& engine = Engine::Current();
    if (mode == LoadSceneMode::Single) {
        // LoadedScenes returns a separate list, so UnloadNow can erase from scenes_ during the
        // loop.
        for (Data* scene : LoadedScenes())
            if (scene->handle != keep_)
                UnloadNow(scene->handle);
    }
    const int handle = Create(address).handle;
    // Build every object first; life-cycle calls start once the whole scene stands.
    building_ = handle;
    // A copy, so the running builder does not depend on its catalog entry staying in place.
    const SceneCatalog::Builder builder = it->second;
    engine.GuardCall([&] { builder(Scene{handle}); });
    building_ = 0;
    Data* data = Find(handle);
    data->loaded = true;
    data->activated = true;
    // An additive load also becomes active when the active handle names no scene. At the start the
    // handles are 1 (keep) and 2 (empty); a first single load removes 2, which leaves active_ at
    // 0, and then makes 3 active.
    if (mode == LoadSceneMode::Single || Find(active_) == nullptr) {
        active_ = handle;
        engine.time().levelLoadTime = engine.time().time;
    }
    // Loops over a copy and checks each root, because activation can run game code that adds or
    // destroys roots.
    for (GameObject* root : std::vector<GameObject*>(data->roots))
        if (Alive(root))
            engine.RefreshActivation(root);
    return Scene{handle};
}

void SceneSystem::UnloadNow(int handle) {
    Data* data = Find(handle);
    if (data == nullptr || handle == keep_)
        return;
    data->unloading = true;
    Engine& engine = Engine::Current();
    // Works on a copy, since destroying a root may take it out of the list being walked.
    for (GameObject* root : std::vector<GameObject*>(data->roots))
        if (Alive(root))
            engine.DestroyImmediate(root);
    Remove(handle);
    if (active_ == handle) {
        // Falls back to the oldest loaded scene other than the keep scene, or to 0 if none is
        // left.
        active_ = 0;
        for (auto& s : scenes_)
            if (s->loaded && s->handle != keep_) {
                active_ = s->handle;
                break;
            }
    }
}

}  // namespace eng
