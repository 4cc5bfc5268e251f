/*
 * Starts two debug scenes, each as a button step followed by a scene step. StartScene goes through
 * StartSteps, which points the canvas at the UI camera, puts both steps into a sequential runner
 * and queues that runner with the main scene owner if there is one. The scene step then requests
 * the scene from the same owner. Root B also switches the debug overlay and its button by mode.
 */
#include "game/ui/debug/DebugSceneRoots.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

MainSceneOwner* DebugSceneRootBase::FindMainOwner() const {
    // dynamic_cast gives null both for a null pointer and for an owner of another type, and either
    // way the search moves on to the next source.
    if (auto* owner = dynamic_cast<MainSceneOwner*>(GetOwnerRoot()))
        return owner;
    if (auto* owner = dynamic_cast<MainSceneOwner*>(SceneRootBase::GetOwner(this)))
        return owner;
    // The main set binds its scenes to no main root of its own: its scenes reach the main scene root while it
    // runs, as the set's other scene roots do.
    return MainSceneOwner::Current();
}

std::shared_ptr<TaskRunner> DebugSceneRootBase::StartSteps(eng::Routine first, eng::Routine second) {
    if (!canvas)
        throw eng::NullReferenceException(TypeName() + " has no canvas");
    canvas->set_worldCamera(SceneRootHooks::UiCamera());
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(std::move(first)));
    runner->Add(CoroutineTask::Create(std::move(second)));
    // Without an owner nothing is queued here, and the caller still receives the runner with both
    // steps in it.
    if (MainSceneOwner* owner = FindMainOwner())
        owner->EnqueueTask(RunnerTask::Create(runner));
    return runner;
}

eng::Routine DebugSceneRootBase::ButtonStep(bool showButton) {
    UiExtensions::SetComponentActive(button.get(), showButton);
    UiExtensions::SetObjectActive(hint.get(), false);
    if (button) {
        button->onClick.RemoveAllListeners();
        // With the old listeners removed and an empty one added, a press has no effect through
        // onClick until another listener is bound.
        button->onClick.AddListener([] {});
    }
    co_yield nullptr;
}

std::shared_ptr<TaskRunner> DebugSceneRootA::StartScene() {
    if (!canvas)
        throw eng::NullReferenceException("DebugSceneRootA has no canvas");
    // The canvas waits on the hidden layer until SceneStep moves it to the UI layer. The null
    // check above is needed because this line uses the canvas before StartSteps makes its own
    // check.
    canvas->gameObject()->set_layer(kHiddenLayer);
    return StartSteps(ButtonStep(true), SceneStep());
}

eng::Routine DebugSceneRootA::SceneStep() {
    MainSceneOwner* owner = FindMainOwner();
    if (owner != nullptr)
        owner->RequestScene(GetSceneName());
    // Without an owner there is no readiness to ask about, so the canvas is revealed at once; with
    // one, it is revealed only if the owner is ready at this moment.
    if (owner == nullptr || owner->IsOwnerReady())
        canvas->gameObject()->set_layer(kUiLayer);
    co_yield nullptr;
}

std::shared_ptr<TaskRunner> DebugSceneRootB::StartScene() {
    return StartSteps(ButtonStep(false), SceneStep());
}

eng::Routine DebugSceneRootB::SceneStep() {
    if (MainSceneOwner* owner = FindMainOwner())
        owner->RequestScene(GetSceneName());
    co_yield nullptr;
}

void DebugSceneRootB::ApplyOverlayForMode(std::int32_t mode) {
    if (!DebugOverlay::HasInstance())
        return;
    DebugOverlay& overlay = *DebugOverlay::Instance();
    // Modes 3 and 13 show the overlay and 5 hides it; any other mode, such as 4, leaves it as it
    // was.
    if (mode == 3 || mode == 13)
        overlay.SetRootVisible(true);
    else if (mode == 5)
        overlay.SetRootVisible(false);
}

void DebugSceneRootB::OnModeChanged(std::int32_t mode) {
    DebugOverlay* overlay = DebugOverlay::HasInstance() ? DebugOverlay::Instance().get() : nullptr;
    // Unlike ApplyOverlayForMode, this leaves no mode out: 6 shows the overlay and the button, and
    // any other value hides both. The button is switched even when there is no overlay.
    if (mode == 6) {
        if (overlay != nullptr)
            overlay->SetRootVisible(true);
        UiExtensions::SetComponentActive(button.get(), true);
        currentMode = 6;
        return;
    }
    UiExtensions::SetComponentActive(button.get(), false);
    if (overlay != nullptr)
        overlay->SetRootVisible(false);
}

}  // namespace game
