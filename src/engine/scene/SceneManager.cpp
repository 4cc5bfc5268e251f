/*
 * Offers scenes to the game as light handles and turns load and unload requests into scheduled
 * completions. Scene queries look the handle up again in the current engine's scene system, so one
 * that is no longer found answers an empty or default value instead of failing. Requests are
 * checked at once, but building and unloading wait for the completion, after the configured
 * latency in frames. An address must be in the catalogue before its load is requested.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

namespace {
SceneSystem& Scenes() {
    return Engine::Current().scenes();
}

// The loaded scenes without the keep scene, as a fresh list on each call. An index for GetSceneAt
// therefore holds only until the set of loaded scenes changes.
std::vector<SceneSystem::Data*> CountedScenes() {
    std::vector<SceneSystem::Data*> out;
    SceneSystem& scenes = Scenes();
    for (SceneSystem::Data* s : scenes.LoadedScenes())
        if (s->handle != scenes.keepHandle())
            out.push_back(s);
    return out;
}
}  // namespace

bool Scene::IsValid() const {
    return handle != 0 && Scenes().Find(handle) != nullptr;
}
bool Scene::isLoaded() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    return d != nullptr && d->loaded;
}
std::string Scene::name() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    return d != nullptr ? d->name : std::string();
}
std::string Scene::path() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    return d != nullptr ? d->address : std::string();
}
int Scene::buildIndex() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    return d != nullptr ? d->buildIndex : -1;
}
int Scene::rootCount() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    return d != nullptr ? static_cast<int>(d->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneSystem::Data* d = Scenes().Find(handle);
    // A copy of the list, so it does not follow later changes to the scene's roots.
    return d != nullptr ? d->roots : std::vector<GameObject*>{};
}

void SceneCatalog::Register(const std::string& address, Builder builder) {
    if (!builder)
        throw ArgumentNullException("Scene builder for '" + address + "' is null");
    auto& catalog = Scenes().catalog();
    if (catalog.count(address) != 0)
        throw ArgumentException("Scene '" + address + "' is registered twice");
    catalog.emplace(address, std::move(builder));
}

bool SceneCatalog::Contains(const std::string& address) {
    return Scenes().catalog().count(address) != 0;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& address,
                                                                 LoadSceneMode mode) {
    Engine& engine = Engine::Current();
    auto op = std::make_shared<SceneLoadOperation>();
    if (!SceneCatalog::Contains(address)) {
        const std::string message = "Scene '" + address + "' is not registered";
        engine.ReportException(ArgumentException(message));
        // The failure is reported at once but reaches the operation after the same latency as a
        // load, so the caller still gets an operation to wait on.
        engine.ScheduleCompletion(op, engine.config().sceneLatencyFrames,
                                  [op, message] { op->Fail(message); });
        return op;
    }
    // The address is captured by value, since the caller's string may be gone when the completion
    // runs. op->scene is filled only then.
    engine.ScheduleCompletion(op, engine.config().sceneLatencyFrames,
                              [op, address, mode] { op->scene = Scenes().BuildNow(address, mode); });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    Engine& engine = Engine::Current();
    auto op = std::make_shared<AsyncOperation>();
    SceneSystem::Data* data = Scenes().Find(scene.handle);
    std::string problem;
    // The null test comes first because the others read through data. A scene already being
    // unloaded counts as not loaded.
    if (data == nullptr || !data->loaded || data->unloading)
        problem = "Scene to unload is not loaded";
    else if (scene.handle == Scenes().keepHandle())
        problem = "The scene that survives loads cannot be unloaded";
    else if (CountedScenes().size() <= 1)
        problem = "Unloading the last loaded scene is not supported";
    if (!problem.empty()) {
        Debug::LogError(problem);
        engine.ScheduleCompletion(op, 0, [op, problem] { op->Fail(problem); });
        return op;
    }
    // Set now and not in the completion, so that a second request during the wait is refused.
    data->unloading = true;
    const int handle = scene.handle;
    // The completion gets the handle and not data, a pointer that may no longer hold after the
    // wait.
    engine.ScheduleCompletion(op, engine.config().sceneLatencyFrames,
                              [handle] { Scenes().UnloadNow(handle); });
    return op;
}

Scene SceneManager::GetActiveScene() {
    return Scene{Scenes().activeHandle()};
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneSystem::Data* d = Scenes().Find(scene.handle);
    if (d == nullptr || !d->loaded || scene.handle == Scenes().keepHandle())
        return false;
    Scenes().set_active(scene.handle);
    return true;
}

// Matches the name or the address; of several matches, the first in list order is answered.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (SceneSystem::Data* s : CountedScenes())
        if (s->name == name || s->address == name)
            return Scene{s->handle};
    return Scene{};
}

int SceneManager::sceneCount() {
    return static_cast<int>(CountedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto scenes = CountedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw ArgumentOutOfRangeException("Scene index out of range: " + std::to_string(index));
    return Scene{scenes[static_cast<std::size_t>(index)]->handle};
}

Scene SceneManager::KeepScene() {
    return Scene{Scenes().keepHandle()};
}

}  // namespace eng
