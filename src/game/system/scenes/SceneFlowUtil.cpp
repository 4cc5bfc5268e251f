/*
 * Takes the current main scene-set controller through its start with coroutines that yield for as
 * long as a condition does not hold. Each state's load follows one order: StartPreload, wait until
 * IsPreloading answers false, then RunPreload and Refresh. EnterStateRoutine only begins the load
 * that PreloadRoutine waits for and completes. The owner supplies the scene mask and the flag that
 * releases the later states, and is told when to reset and stop its stopwatch.
 */
#include "game/system/scenes/SceneFlowUtil.h"

#include "engine/core/Errors.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneFlowOwner.h"
#include "game/system/scenes/SceneRegistry.h"

namespace game {

MainSceneSetController& SceneFlowUtil::CurrentMainController() {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr)
        throw eng::NullReferenceException("SceneFlowUtil: no scene set is current");
    auto* main = dynamic_cast<MainSceneSetController*>(current.get());
    if (main == nullptr)
        throw eng::InvalidCastException("SceneFlowUtil: the current scene set is not the main one");
    return *main;
}

eng::Routine SceneFlowUtil::EnterStateRoutine() {
    CurrentMainController().StartPreload(kFirstState);
    co_yield nullptr;
}

eng::Routine SceneFlowUtil::PreloadRoutine(SceneFlowOwner& owner) {
    while (CurrentMainController().IsPreloading())
        co_yield nullptr;
    CurrentMainController().RunPreload();
    co_yield nullptr;
    MainSceneSetController& main = CurrentMainController();
    main.Refresh();
    while (!main.IsMaskReady(owner.GetFlowTarget()))
        co_yield nullptr;
    owner.ResetLoadStopwatch();
    owner.ClearPendingReference();
    main.ChangeState(kFirstState);
}

eng::Routine SceneFlowUtil::StepStatesRoutine(SceneFlowOwner& owner) {
    while (!owner.IsFlowStarted())
        co_yield nullptr;
    MainSceneSetController& main = CurrentMainController();
    int index = kFirstState + 1;
    main.StartPreload(index);
    for (;;) {
        while (CurrentMainController().IsPreloading())
            co_yield nullptr;
        main.RunPreload();
        main.Refresh();
        co_yield nullptr;
        // The casts prevent an integer division, which would give 0 for indices 2 to 6. 5 / 7 is
        // about 0.71 and does not pass, 6 / 7 is about 0.86 and does; 6 is also the last index
        // before the loop breaks.
        if (static_cast<float>(index) / static_cast<float>(kEndState) > kStopFraction)
            owner.StopLoadStopwatch();
        if (++index >= kEndState)
            break;
        main.StartPreload(index);
    }
}

eng::Routine SceneFlowUtil::WaitStateRoutine(SceneFlowOwner& owner) {
    while (!CurrentMainController().IsMaskReady(owner.GetFlowTarget()))
        co_yield nullptr;
    CurrentMainController().BuildRootTables();
}

}  // namespace game
