/*
 * Drives the map graphics singleton through the life of its scene. Initialize sets it up and
 * queues loading followed by the start routine, the state updates step it, and Release tears it
 * down. Apart from Initialize, which throws, the methods tolerate a missing singleton.
 */
#include "game/field/render/MapGraphicsSceneRoot.h"

#include <memory>

#include "engine/core/Errors.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/MapGraphics.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/TimeLimitDisplay.h"

namespace game {

void MapGraphicsSceneRoot::Initialize() {
    // Checked before anything is changed, so a failure leaves the display untouched.
    if (!MapGraphics::HasInstance() || !CameraManager::HasInstance())
        throw eng::NullReferenceException(
            "MapGraphicsSceneRoot: the map graphics or the camera manager is missing");
    MapGraphics& graphics = *MapGraphics::Instance();
    graphics.Setup();
    if (canvas)
        canvas->set_worldCamera(CameraManager::Instance()->GetCamera(kUiCameraEntry).get());
    auto start = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    start->Add(CoroutineTask::Create(graphics.LoadRoutine()));
    start->Add(CoroutineTask::Create(StartRoutine()));
    // Without a reachable owner the runner is never queued, so neither routine is run from here.
    if (MainSceneOwner* owner = MainSceneOwner::Reach(GetOwnerRoot()))
        owner->EnqueueTask(RunnerTask::Create(start));
}

void MapGraphicsSceneRoot::Release() {
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->Teardown();
}

bool MapGraphicsSceneRoot::IsOwnerActiveOrAbsent() const {
    // The scene's own owner decides if it has one; only otherwise is the current main scene owner
    // asked, and having none at all counts as active.
    if (dynamic_cast<MainSceneOwner*>(GetOwnerRoot()) != nullptr)
        return GetOwnerRoot()->isActiveAndEnabled();
    return MainSceneOwner::Current() == nullptr || MainSceneOwner::IsCurrentActive();
}

void MapGraphicsSceneRoot::OnSceneStateUpdate(int state) {
    if ((state == 3 || state == 11) && IsOwnerActiveOrAbsent() && MapGraphics::HasInstance())
        MapGraphics::Instance()->UpdateDisplay();
    if (timeLimit)
        timeLimit->Tick();
}

void MapGraphicsSceneRoot::UpdateMapGraphics() {
    if (IsOwnerActiveOrAbsent() && MapGraphics::HasInstance())
        MapGraphics::Instance()->UpdateDisplay();
}

eng::Routine MapGraphicsSceneRoot::StartRoutine() {
    started_ = true;
    co_return;
}

}  // namespace game
