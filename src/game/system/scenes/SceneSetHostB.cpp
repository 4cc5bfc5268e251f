/*
 * Runs set B from its root, with a chart built at the start and a camera capture held for the
 * set's use. Start queues the bring-up as one task, Update advances the runner before the set's
 * state machine, and state 7 leads out to the loading set. Both chart hooks are optional and are
 * read from the current seams when they are needed.
 */
#include "game/system/scenes/SceneSetHostB.h"

#include "engine/core/Errors.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetBSeams.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void SceneSetHostB::Start() {
    ClearReadyMask();
    SetUpStageCameras();
    if (const auto& buildChart = SceneSetBSeams::Current().buildChart)
        buildChart();
    const auto setB = [] {
        const auto set = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerB>();
        if (set == nullptr)
            throw eng::InvalidCastException("SceneSetHostB: the current scene set is not scene set B");
        return set;
    };
    // The inner runner holds both steps in order, preload start and then the wait for it, while
    // the host's queue sees a single task. It needs the host's runner from Awake; without it the
    // whole bring-up would be dropped with a warning.
    auto bringUp = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    bringUp->Add(CoroutineTask::Create(SetStateRoutine()));
    bringUp->Add(CoroutineTask::Create(TransitionRoutines::PreloadThenAdvance(
        *this, TransitionRoutines::BringUpSteps{
                   [setB] { return setB().get(); },
                   [setB] { setB()->BuildRootTables(); },
                   [setB](std::uint32_t mask) { return setB()->IsMaskComplete(mask); },
                   [setB](int state) { setB()->ChangeState(state); },
               })));
    EnqueueTask(RunnerTask::Create(bringUp));
}

eng::Routine SceneSetHostB::SetStateRoutine() {
    SceneSetControllerB& set = SetB();
    // State 0 of the set is where its scenes load.
    set.StartPreload(0);
    set.ChangeState(0);
    // The yield ends this step once the preload is under way; the reference to the set is not used
    // after it.
    co_yield nullptr;
}

void SceneSetHostB::Update() {
    SceneSetHost::Update();
    // Looked up after the runner has advanced, so a set switch made by a task is respected and set
    // B is then not updated.
    if (auto current = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerB>())
        current->Update();
}

void SceneSetHostB::OnDestroy() {
    // The chart and the capture are released while the runner still exists; the base disposes of
    // it last.
    if (const auto& releaseChart = SceneSetBSeams::Current().releaseChart)
        releaseChart();
    if (cameraCapture_ != nullptr) {
        cameraCapture_->Release();
        cameraCapture_ = nullptr;
    }
    SceneSetHost::OnDestroy();
}

void SceneSetHostB::ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters) {
    SetB();
    SceneSetHost::ChangeSetState(state, std::move(parameters));
    // Reached only if the state change did not throw. Each request for state 7 starts another
    // leave coroutine, as nothing here remembers an earlier one.
    if (state == kLeaveState)
        ExitToLoadingSet();
}

void SceneSetHostB::ExitToLoadingSet() {
    // Started on the host itself, not queued in the runner, so the leave does not wait behind
    // queued tasks.
    StartCoroutine(TransitionRoutines::FadeOutAndBootUi(kLoadingDestinationId));
}

SceneSetControllerB& SceneSetHostB::SetB() const {
    // Asks the base explicitly, because this class's own Controller comes back to SetB.
    SceneSetController& current = SceneSetHost::Controller();
    auto* setB = dynamic_cast<SceneSetControllerB*>(&current);
    if (setB == nullptr)
        throw eng::InvalidCastException(TypeName() + ": the current scene set is a " +
                                        eng::detail::DemangledName(typeid(current)) + ", not scene set B");
    return *setB;
}

SceneSetController& SceneSetHostB::Controller() const {
    return SetB();
}

}  // namespace game
