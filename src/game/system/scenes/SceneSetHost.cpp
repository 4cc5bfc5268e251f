/*
 * Gives scene set hosts their shared machinery: a task runner advanced on Update, a ready mask in
 * which scenes are marked by name, camera switching and a check on a running preload. Awake has to
 * come before EnqueueTask, because it creates the runner that OnDestroy drops. State changes go
 * through the virtual Controller, so a derived host can narrow which set it accepts.
 */
#include "game/system/scenes/SceneSetHost.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void SceneSetHost::Awake() {
    readyMask_ = 0;
    // An existing runner is kept with its tasks, although the ready mask starts again from zero.
    if (runner_ == nullptr)
        runner_ = std::make_shared<TaskRunner>(TaskRunner::kQueued);
}

void SceneSetHost::Update() {
    if (runner_ != nullptr)
        runner_->Update();
}

void SceneSetHost::OnDestroy() {
    if (runner_ != nullptr) {
        runner_->Dispose();
        runner_ = nullptr;
    }
}

void SceneSetHost::EnqueueTask(TaskPtr task) {
    if (runner_ == nullptr) {
        eng::Debug::LogWarning(fmt::format("{} on '{}' has no task runner (it is gone); the task is dropped",
                                           TypeName(),
                                           gameObject() != nullptr ? gameObject()->name() : std::string()));
        return;
    }
    runner_->Enqueue(std::move(task));
}

SceneSetController& SceneSetHost::Controller() const {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr)
        throw eng::NullReferenceException(TypeName() + ": no scene set is current");
    return *current;
}

void SceneSetHost::ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters) {
    // Stored first, so roots reached during ChangeState already see the new parameters; they stay
    // replaced even if the change throws.
    parameters_ = std::move(parameters);
    Controller().ChangeState(state);
}

int SceneSetHost::BitOf(const std::string& sceneName) const {
    const auto it = std::find(sceneNames.begin(), sceneNames.end(), sceneName);
    if (it == sceneNames.end())
        return -1;
    const auto index = it - sceneNames.begin();
    // Positions from 32 up have no bit in the mask, and shifting by them would be undefined, so
    // such a scene counts as unknown and keeps AreAllScenesReady false. A repeated name resolves
    // to its first position.
    return index < 32 ? static_cast<int>(index) : -1;
}

bool SceneSetHost::MarkSceneReady(const std::string& sceneName) {
    const int bit = BitOf(sceneName);
    if (bit < 0)
        return false;
    // With names {X, Y, Z}, marking Z finds bit 2 and ORs in 4; marking it again changes nothing.
    readyMask_ |= 1u << bit;
    return true;
}

bool SceneSetHost::IsSceneReady(const std::string& sceneName) const {
    const int bit = BitOf(sceneName);
    return bit >= 0 && (readyMask_ & (1u << bit)) != 0;
}

bool SceneSetHost::AreAllScenesReady() const {
    for (const std::string& name : sceneNames)
        if (!IsSceneReady(name))
            return false;
    return true;
}

void SceneSetHost::SwitchCameras(std::initializer_list<std::pair<int, bool>> switches) {
    for (const auto& [entry, on] : switches)
        if (eng::Camera* camera = SceneRootHooks::Camera(entry))
            camera->gameObject()->SetActive(on);
}

void SceneSetHost::SetUpStageCameras() {
    constexpr eng::Color kSceneSetHostBlack{0.0f, 0.0f, 0.0f, 1.0f};
    constexpr eng::Color kSceneSetHostClear{0.0f, 0.0f, 0.0f, 0.0f};
    SwitchCameras({{0, true},
                   {1, false},
                   {2, true},
                   {3, true},
                   {4, false},
                   {5, false},
                   {6, false},
                   {7, false},
                   {8, false},
                   {9, false},
                   {10, false},
                   {11, true},
                   {13, false},
                   {12, true},
                   {15, false},
                   {14, false}});
    // Entries 10, 13 and 15 get their colour while switched off, so it is in place if they are
    // switched on later; entries 2 and 3 are on but keep the background they had.
    SetCameraBackgrounds({{12, kSceneSetHostBlack},
                          {0, kSceneSetHostBlack},
                          {10, kSceneSetHostBlack},
                          {11, kSceneSetHostBlack},
                          {13, kSceneSetHostBlack},
                          {15, kSceneSetHostClear}});
}

void SceneSetHost::SetCameraBackgrounds(std::initializer_list<std::pair<int, eng::Color>> colours) {
    for (const auto& [entry, colour] : colours)
        if (eng::Camera* camera = SceneRootHooks::Camera(entry))
            camera->backgroundColor = colour;
}

SceneSetHost::PreloadState SceneSetHost::CheckPreload(const SceneSetController& controller) {
    // Tested first, so unavailable scenes are looked for only during a preload; a caller has to
    // start the preload before it polls, or it may read Done too early.
    if (!controller.IsPreloading())
        return PreloadState::Done;
    const std::vector<std::string> missing = controller.UnavailableScenes();
    if (missing.empty())
        return PreloadState::Loading;
    eng::Debug::LogError(fmt::format("The scene set '{}' cannot come up: its scene '{}' cannot load",
                                     controller.GetSceneName(), missing.front()));
    return PreloadState::Failed;
}

}  // namespace game
