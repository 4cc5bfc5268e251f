/*
 * Prepares a scene's message window and signals when it can be used. Initialize hands out the UI
 * camera, initialises the two managers and gives the routine to the owning scene-set host; the
 * routine then opens and closes the warm-up message twice, one frame apart, before it marks the
 * scene ready and raises the message-ready flag.
 */
#include "game/ui/managers/CompactUiSceneRoot.h"

#include "game/core/log/Log.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/UiManagerB.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

void CompactUiSceneRoot::Initialize() {
    for (const eng::Ref<eng::Canvas>& each : {canvas, secondCanvas})
        if (each)
            each->set_worldCamera(SceneRootHooks::UiCamera());
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(LoadRoutine()));
    MessageWindow::Instance()->Initialize();
    UiManagerB::Instance()->Initialize();
    if (SceneSetHost* owner = GetOwnerAs<SceneSetHost>())
        owner->EnqueueTask(RunnerTask::Create(runner));
}

eng::Routine CompactUiSceneRoot::LoadRoutine() {
    // Frames pass at the yields, so the reference is tested again before the owner is reached; the
    // message-ready flag below is raised even if this root has gone.
    const eng::Ref<CompactUiSceneRoot> self(this);
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    presenter.Show(UiSceneRoot::kWarmupKey, 0, 0, true, 0, false, 0, 0.0f);
    co_yield nullptr;
    presenter.Close();
    presenter.Show(UiSceneRoot::kWarmupKey, 1, 0, true, 0, false, 0, 0.0f);
    co_yield nullptr;
    presenter.Close();
    if (self)
        if (SceneSetHost* owner = self->GetOwnerAs<SceneSetHost>())
            owner->MarkSceneReady(self->GetSceneName());
    SceneRootHooks::SetMessageReady(true);
    co_yield nullptr;
}

bool CompactUiSceneRoot::ClearStartedFlag() {
    return SceneRootHooks::SetMessageReady(false);
}

}  // namespace game
