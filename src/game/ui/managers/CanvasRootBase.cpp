#include "game/ui/managers/CanvasRootBase.h"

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

MainSceneOwner* CanvasRootBase::FindMainOwner() const {
    if (auto* owner = dynamic_cast<MainSceneOwner*>(GetOwnerRoot()))
        return owner;
    return dynamic_cast<MainSceneOwner*>(SceneRootBase::GetOwner(this));
}

}  // namespace game
