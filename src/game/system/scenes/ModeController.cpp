/*
 * Carries a screen from start-up to release. Initialize builds the state machine at once and
 * queues loading and set-up on the owner, whose task queue runs them later; the set's
 * notifications then drive the machine, filtered by ownState_. Because queued work can outlive the
 * screen, the tasks hold a checked reference to the controller and look the owner up again when
 * they run.
 */
#include "game/system/scenes/ModeController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void ModeController::Initialize() {
    ResetValues();
    for (const eng::Ref<eng::Canvas>& canvas : canvases)
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    CreateView();
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(0);
    AddStates(*states_);
    states_->ChangeState(0);

    auto startup = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    startup->Add(CreateLoadingTask());
    // A controller gone before its graph ran has nothing left to set up.
    startup->Add(
        ActionTask::Create([self = eng::Ref<ModeController>(this)] { return !self || self->SetUp(); }));
    // Without a host the graph is dropped here, so neither the loading nor SetUp runs.
    if (SceneSetHost* owner = Owner())
        owner->EnqueueTask(RunnerTask::Create(startup));
}

void ModeController::Release() {
    ResetRefs();
    ReleaseView();
    canvases.clear();
    // The machine is still null when Initialize never ran. From here on States throws, while
    // CurrentState answers 0.
    if (states_ != nullptr) {
        states_->ClearStates();
        states_ = nullptr;
    }
}

SceneSetHost* ModeController::Owner() const {
    return GetOwnerAs<SceneSetHost>();
}

std::shared_ptr<ParameterSet> ModeController::GetOwnerParameters() const {
    const SceneSetHost* owner = Owner();
    return owner != nullptr ? owner->GetParameters() : nullptr;
}

StateMachine<int>& ModeController::States() {
    if (states_ == nullptr)
        throw eng::NullReferenceException(TypeName() +
                                          " has no state machine (not initialised, or released)");
    return *states_;
}

int ModeController::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

void ModeController::OnStateEnter(int state) {
    if (state == ownState_)
        EnterOwnState();
}

void ModeController::OnStateUpdate(int state) {
    // The machine is tested as well because an update can still arrive after Release has dropped
    // it.
    if (state == ownState_ && states_ != nullptr)
        states_->Update();
}

void ModeController::OnStateExit(int state) {
    if (state == ownState_)
        ExitOwnState();
}

void ModeController::ExitOwnState() {
    for (eng::GameObject* go : GetObjects())
        if (go != gameObject())
            UiExtensions::SetObjectActive(go, false);
}

TaskPtr ModeController::CreateLoadingTask() {
    return CoroutineTask::Create(LoadRoutine());
}

// Finishes on its first step, so a controller with nothing to load goes straight on to SetUp.
eng::Routine ModeController::LoadRoutine() {
    co_return;
}

bool ModeController::SetUp() {
    // The result is ignored and the action still answers true; a failed marking is therefore not
    // tried again on later frames.
    MarkReady();
    return true;
}

bool ModeController::MarkReady() {
    SceneSetHost* owner = Owner();
    return owner != nullptr && owner->MarkSceneReady(GetSceneName());
}

void ModeController::SetCanvasLayer(int layer) {
    for (const eng::Ref<eng::Canvas>& canvas : canvases)
        if (canvas)
            canvas->gameObject()->set_layer(layer);
}

bool ModeController::OpenNext(int state, std::shared_ptr<ParameterSet> parameters, float fadeSeconds) {
    SceneSetHost* owner = Owner();
    if (owner == nullptr)
        return false;
    auto graph = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // The cover runs to its end before the state change, so the old screen disappears behind
    // black. Nothing in this graph fades back in; revealing is left to others.
    graph->Add(CoroutineTask::Create(CoverRoutine(fadeSeconds)));
    graph->Add(ActionTask::Create([self = eng::Ref<ModeController>(this), state, parameters]() {
        // The fade takes several frames, in which the controller may be destroyed or lose its
        // owner; the change is then skipped and the task still completes.
        if (SceneSetHost* host = self ? self->Owner() : nullptr)
            host->ChangeSetState(state, parameters);
        return true;
    }));
    owner->EnqueueTask(RunnerTask::Create(graph));
    return true;
}

bool ModeController::SwitchSceneSet(int state, std::any value) {
    // Stored before the set is checked, so SwitchValue returns the new value even when the call
    // answers false.
    switchValue_ = std::move(value);
    const std::shared_ptr<SceneSetControllerC> viewer =
        SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerC>();
    if (viewer == nullptr)
        return false;
    viewer->ChangeState(state);
    if (state == SceneSetHostC::kLeaveState)
        StartCoroutine(SceneSetHostC::LeaveRoutine());
    return true;
}

eng::Routine ModeController::CoverRoutine(float seconds) {
    if (!UiFader::HasInstance())
        co_return;
    UiFader::Instance()->CrossFadeToColor(seconds);
    // The fader is looked up again each frame, so the wait also ends if it disappears during the
    // fade.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
}

eng::Routine ModeController::RevealRoutine(float seconds) {
    if (!UiFader::HasInstance())
        co_return;
    UiFader::Instance()->CrossFade(seconds);
    // Waits for full transparency, the counterpart of the target test in CoverRoutine.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsTransparent())
        co_yield nullptr;
}

}  // namespace game
