/*
 * Brings the viewer scene set up, steps it each frame and starts the way out when state 2 is asked
 * for. Start queues two coroutines in a sequential runner: the first begins the preload and enters
 * state 0, the second waits for that preload and moves the set to state 1, so their order matters.
 * State changes pass through ViewerSet, which throws when another set is current, while Update
 * merely skips the set in that case.
 */
#include "game/system/scenes/SceneSetHostC.h"

#include "engine/core/Errors.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void SceneSetHostC::Start() {
    // The bring-up waits until this mask is complete, so bits left in it would let the set reach
    // state 1 before its scenes are ready.
    ClearReadyMask();
    SetUpStageCameras();
    AssetNameListTableB::Instance().LoadAll();
    auto bringUp = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    bringUp->Add(CoroutineTask::Create(SetStateRoutine()));
    bringUp->Add(CoroutineTask::Create(TransitionRoutines::PreloadThenAdvance(*this)));
    EnqueueTask(RunnerTask::Create(bringUp));
}

eng::Routine SceneSetHostC::SetStateRoutine() {
    SceneSetControllerC& set = ViewerSet();
    // State 0 of the set is where its scenes load.
    set.StartPreload(0);
    set.ChangeState(0);
    co_yield nullptr;
}

void SceneSetHostC::Update() {
    SceneSetHost::Update();
    // Null when the current set is of another type; the frame then passes without the exception
    // ViewerSet would throw.
    if (auto viewer = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerC>())
        viewer->Update();
}

void SceneSetHostC::OnDestroy() {
    SceneSetHost::OnDestroy();
    AssetNameListTableB::Instance().UnloadAll();
}

void SceneSetHostC::ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters) {
    // Called only for its check: with the wrong set current it throws before the base class
    // changes anything.
    ViewerSet();
    SceneSetHost::ChangeSetState(state, std::move(parameters));
    if (state == kLeaveState)
        StartLeave();
}

void SceneSetHostC::StartLeave() {
    StartCoroutine(LeaveRoutine());
}

eng::Routine SceneSetHostC::LeaveRoutine() {
    return TransitionRoutines::FadeOutAndBootUi();
}

SceneSetControllerC& SceneSetHostC::ViewerSet() const {
    // The qualified call is needed: the override of Controller calls ViewerSet, so a plain call
    // would recurse without end.
    SceneSetController& current = SceneSetHost::Controller();
    auto* viewer = dynamic_cast<SceneSetControllerC*>(&current);
    if (viewer == nullptr)
        throw eng::InvalidCastException(TypeName() + ": the current scene set is a " +
                                        eng::detail::DemangledName(typeid(current)) + ", not the viewer set");
    return *viewer;
}

SceneSetController& SceneSetHostC::Controller() const {
    return ViewerSet();
}

}  // namespace game
