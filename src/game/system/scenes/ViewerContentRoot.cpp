/*
 * Queues the bring-up of the viewer content as one task on the viewer-set root: wait for the name
 * lists, load the prefab, place it and report ready, then reveal the screen. The four steps share
 * a sequential runner because each relies on the one before it. The load step hands no result on;
 * the setup step asks the loader again by the same group and name, so a load that failed surfaces
 * there as a missing prefab.
 */
#include "game/system/scenes/ViewerContentRoot.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void ViewerContentRoot::Initialize() {
    SceneSetHostC* owner = GetOwnerAs<SceneSetHostC>();
    if (owner == nullptr)
        return;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(TransitionRoutines::WaitForNameListB()));
    runner->Add(CoroutineTask::Create(LoadContent()));
    // Runs frames after it was queued, so it holds a Ref and tests it: a root that is gone gives
    // true, the same answer as a finished setup.
    runner->Add(ActionTask::Create(
        [self = eng::Ref<ViewerContentRoot>(this)] { return !self || self->SetupAction(); }));
    runner->Add(CoroutineTask::Create(ModeController::RevealRoutine(kRevealSeconds)));
    owner->EnqueueTask(RunnerTask::Create(runner));
}

eng::Routine ViewerContentRoot::LoadContent() {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(kContentGroup, kContentName))
        co_return;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    loader->TryLoadByName<eng::GameObject>(kContentGroup, kContentName, false);
    const std::string address = ObjectRegistry::Instance().GetAddress(kContentGroup, kContentName);
    // Both tests are needed: a load that ends without the asset is neither loaded nor loading, and
    // the loop stops there instead of yielding for ever.
    while (!loader->IsLoaded(address) && loader->IsLoading(address))
        co_yield nullptr;
}

bool ViewerContentRoot::SetupAction() {
    if (canvas)
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    CreateContent(AssetNameListTableB::Instance());
    // Comes after CreateContent so that the content is in place before the host counts this scene
    // as ready. Neither call's result changes the step's own answer.
    MarkReady();
    return true;
}

bool ViewerContentRoot::MarkReady() {
    SceneSetHostC* owner = GetOwnerAs<SceneSetHostC>();
    return owner != nullptr && owner->MarkSceneReady(GetSceneName());
}

eng::GameObject* ViewerContentRoot::CreateContent(const AssetNameListTableB& /*table*/) {
    const std::string group = kContentGroup;
    const eng::GameObject* prefab = nullptr;
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(group, kContentName) &&
        AssetLoader::Instance()->IsLoadedByName(group, kContentName))
        prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, kContentName);
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("Viewer content: the content '{}' / '{}' is not loaded", group, kContentName));
        return nullptr;
    }
    // Without an anchor the content goes under this root's own transform.
    content_ = eng::Instantiate(prefab, contentAnchor ? contentAnchor->transform() : transform());
    return content_.get();
}

}  // namespace game
