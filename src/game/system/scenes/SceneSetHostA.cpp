/*
 * Runs the gallery set from its root: Start queues a bring-up that preloads the scenes and then
 * advances the state, Update drives the runner and the set, and the leave state starts the
 * transition out. The set is looked up in the registry at each use instead of being stored, so a
 * switch to another set is noticed.
 */
#include "game/system/scenes/SceneSetHostA.h"

#include "engine/core/Errors.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

void SceneSetHostA::Start() {
    ClearReadyMask();
    SetUpStageCameras();
    RecentAssetCache::Instance().LoadFixedAssets();
    // Looks the set up anew on each call, since the bring-up steps run on later frames, when
    // another set may be current; that case throws.
    const auto gallery = [] {
        const auto set = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerA>();
        if (set == nullptr)
            throw eng::InvalidCastException("SceneSetHostA: the current scene set is not the gallery set");
        return set;
    };
    // Sequential order matters: the first task starts the preload that the second one waits for.
    // The state step calls the set directly, so it neither replaces the host's parameters nor
    // triggers the leave.
    auto bringUp = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    bringUp->Add(CoroutineTask::Create(SetStateRoutine()));
    bringUp->Add(CoroutineTask::Create(TransitionRoutines::PreloadThenAdvance(
        *this, TransitionRoutines::BringUpSteps{
                   [gallery] { return gallery().get(); },
                   [gallery] { gallery()->BuildRootTables(); },
                   [gallery](std::uint32_t mask) { return gallery()->IsMaskComplete(mask); },
                   [gallery](int state) { gallery()->ChangeState(state); },
               })));
    EnqueueTask(RunnerTask::Create(bringUp));
}

eng::Routine SceneSetHostA::SetStateRoutine() {
    SceneSetControllerA& set = Gallery();
    // State 0 of the set is where its scenes load.
    set.StartPreload(0);
    set.ChangeState(0);
    co_yield nullptr;
}

void SceneSetHostA::Update() {
    SceneSetHost::Update();
    // The local shared pointer keeps the set alive through its own update.
    if (auto gallery = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerA>())
        gallery->Update();
}

void SceneSetHostA::OnDestroy() {
    // The base ends the tasks first, so none is still running when the cached assets are released.
    SceneSetHost::OnDestroy();
    RecentAssetCache::Instance().ReleaseAll();
}

void SceneSetHostA::ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters) {
    // Called for its check alone: a wrong set throws here, before the base replaces the stored
    // parameters.
    Gallery();
    SceneSetHost::ChangeSetState(state, std::move(parameters));
    if (state == kLeaveState)
        StartLeave();
}

void SceneSetHostA::StartLeave() {
    StartCoroutine(TransitionRoutines::FadeOutAndBootUi(kLoadingDestinationId));
}

SceneSetControllerA& SceneSetHostA::Gallery() const {
    // The qualified call is needed: the virtual Controller is overridden below to call Gallery, so
    // an unqualified call would recurse without end.
    SceneSetController& current = SceneSetHost::Controller();
    auto* gallery = dynamic_cast<SceneSetControllerA*>(&current);
    if (gallery == nullptr)
        throw eng::InvalidCastException(TypeName() + ": the current scene set is a " +
                                        eng::detail::DemangledName(typeid(current)) +
                                        ", not the gallery set");
    return *gallery;
}

SceneSetController& SceneSetHostA::Controller() const {
    return Gallery();
}

}  // namespace game
