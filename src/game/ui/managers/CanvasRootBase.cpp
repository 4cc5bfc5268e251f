/*
 * Starts a UI scene root in two stages linked by the canvas's layer. StartScene moves the canvas
 * to kCanvasLayer and queues the start routine on the main scene root; SceneRootEnterRoutine, a
 * coroutine spread over frames, moves it to kShownLayer only after both of its waits succeed.
 * FindMainOwner serves both stages.
 */
#include "game/ui/managers/CanvasRootBase.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"

namespace game {

std::shared_ptr<TaskRunner> CanvasRootBase::StartScene() {
    if (canvas) {
        canvas->gameObject()->set_layer(kCanvasLayer);
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    }
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(MakeStartRoutine()));
    if (MainSceneOwner* owner = FindMainOwner())
        owner->EnqueueTask(RunnerTask::Create(runner));
    return runner;
}

// The parameters are taken by value so that they live in the coroutine's frame; references to the
// caller's objects could dangle after the first yield.
eng::Routine CanvasRootBase::SceneRootEnterRoutine(eng::Routine waitRoutine, std::function<bool()> waitDone,
                                                   std::string waitName) {
    StartCoroutine(std::move(waitRoutine));
    // The test runs before the limit check, so work that is already done costs no frame, and the
    // error comes when the test still fails after 600 yields.
    for (int frames = 0; waitDone && !waitDone(); ++frames) {
        if (frames >= kWaitFrameLimit) {
            eng::Debug::LogError(fmt::format("{} '{}': {} did not finish in {} frames", TypeName(),
                                             GetSceneName(), waitName, kWaitFrameLimit));
            co_return;
        }
        co_yield nullptr;
    }
    if (MainSceneOwner* owner = FindMainOwner())
        owner->RequestScene(GetSceneName());
    for (int frames = 0;; ++frames) {
        // Looked up again on each pass, since the owner can change or go away between frames.
        MainSceneOwner* owner = FindMainOwner();
        if (owner == nullptr)
            co_return;
        if (owner->IsOwnerReady())
            break;
        if (frames >= kWaitFrameLimit) {
            eng::Debug::LogError(fmt::format("{} '{}': the main scene root was not ready in {} frames",
                                             TypeName(), GetSceneName(), kWaitFrameLimit));
            co_return;
        }
        co_yield nullptr;
    }
    if (canvas)
        canvas->gameObject()->set_layer(kShownLayer);
}

MainSceneOwner* CanvasRootBase::FindMainOwner() const {
    if (auto* owner = dynamic_cast<MainSceneOwner*>(GetOwnerRoot()))
        return owner;
    return dynamic_cast<MainSceneOwner*>(SceneRootBase::GetOwner(this));
}

}  // namespace game
