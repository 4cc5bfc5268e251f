/*
 * Drives a battle from the set's state callbacks, with the longer work queued on the owner as
 * tasks. Entering state 6 reads the parameters, decides on the live picture and queues the routine
 * that prepares the battle, waits for its spawner, applies the backdrop and starts it. Updates
 * step the battle until it is finished and then ask the owner for the preview state; OnStateExit
 * ends the finished battle. The choice in liveBackdrop_ steers ApplyBackdrop and the capture's
 * updates, while the capture object itself is held by the owner.
 */
#include "game/system/scenes/BackdropBattleModeController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "game/core/log/Log.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

SceneSetHostB* BackdropBattleModeController::Owner() const {
    return GetOwnerAs<SceneSetHostB>();
}

// Null when there is no owner, so callers bring their own defaults.
std::shared_ptr<ParameterSet> BackdropBattleModeController::OwnerParameters() const {
    SceneSetHostB* owner = Owner();
    return owner != nullptr ? owner->GetParameters() : nullptr;
}

// --- start-up -----------------------------------------------------------------------------------------

void BackdropBattleModeController::Initialize() {
    if (battle)
        battle->InitializeRegistries();
    // The sequential order keeps MarkReady behind PrepareBattle, so the scene is not reported
    // ready while the battle is still being set up.
    auto startup = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    startup->Add(CoroutineTask::Create(PrepareBattle()));
    // The queued task may outlive the controller, hence the Ref; for a destroyed controller it
    // returns true, as MarkReady does, instead of calling into it.
    startup->Add(ActionTask::Create(
        [self = eng::Ref<BackdropBattleModeController>(this)] { return !self || self->MarkReady(); }));
    if (SceneSetHostB* owner = Owner())
        owner->EnqueueTask(RunnerTask::Create(startup));
}

bool BackdropBattleModeController::MarkReady() {
    if (SceneSetHostB* owner = Owner())
        owner->MarkSceneReady(GetSceneName());
    return true;
}

// The owner is looked up when a task arrives, not when the routine is made; a task that finds no
// controller or no owner is dropped.
eng::Routine BackdropBattleModeController::PrepareBattle() {
    return BattleModeLink::StartThenQueueFormation(
        battle, [self = eng::Ref<BackdropBattleModeController>(this)](TaskPtr task) {
            if (!self)
                return;
            if (SceneSetHostB* owner = self->Owner())
                owner->EnqueueTask(std::move(task));
        });
}

// --- state 6 ------------------------------------------------------------------------------------------

void BackdropBattleModeController::OnStateEnter(int state) {
    if (state != kBattleState)
        return;
    active_ = true;
    const std::shared_ptr<ParameterSet> parameters = OwnerParameters();
    // Without a parameter set each key takes its fallback, which gives formation 1 on stage 1,
    // entry 0 and the stage picture.
    const auto read = [&parameters](const char* key, std::int32_t fallback) {
        return parameters != nullptr ? parameters->GetInt(key, fallback) : fallback;
    };
    formationId_ = read(BattleParameters::kFormationId, 1);
    stageId_ = read(BattleParameters::kStageId, 1);
    startKindFlag_ = read(BattleParameters::kStartKind, 0) == 1;
    entryId_ = read(BattleParameters::kEntryId, 0);
    const bool liveAsked = read(BattleParameters::kLiveBackdrop, 0) == 1;
    // Decided before the battle start is queued, because ApplyBackdrop reads it when that routine
    // gets there. After this, only OnFocusChanged changes it, and only to false.
    liveBackdrop_ = liveAsked && CameraCapture::HasDevice();
    // The player's camera switch asked for the live picture; without a device the stage stands in for it.
    if (liveAsked && !liveBackdrop_)
        Log::Instance().Write(
            LogLevel::General,
            "BackdropBattleModeController: no camera device for the live backdrop: the stage shows");
    // With a live backdrop the actor is hidden right away, although the camera is not requested
    // until the spawner is ready.
    if (stage)
        stage->ShowStageActor(!liveBackdrop_);
    if (battle && Owner() != nullptr)
        Owner()->EnqueueTask(CoroutineTask::Create(StartBattleIfIdle()));
    SceneSetHost::SwitchCameras({{6, true}, {7, true}, {8, true}, {9, true}});
    BattleScreenSeams::Current().SetDisplayModeDefault();
    SceneSetHost::SwitchCameras({{14, false}});
}

void BackdropBattleModeController::OnStateUpdate(int state) {
    if (state != kBattleState || !battle)
        return;
    SceneSetHostB* owner = Owner();
    if (liveBackdrop_ && owner != nullptr && owner->GetCameraCapture() != nullptr)
        UpdateCaptureDisplay(*owner->GetCameraCapture());
    // Tested before UpdateBattle, so a finished battle is not stepped again. For entry 7 the owner
    // is asked for state 5 with preview parameters for entry 7; the battle itself is ended later,
    // in OnStateExit.
    if (battle->CurrentKey() == BattleModeLink::kFinished) {
        if (owner != nullptr)
            owner->ChangeSetState(
                kPreviewState, BattleParameters::CreatePreview(entryId_, BattleParameters::kBackFromBattle));
        return;
    }
    battle->UpdateBattle();
}

void BackdropBattleModeController::OnStateExit(int state) {
    if (state != kBattleState)
        return;
    active_ = false;
    if (liveBackdrop_)
        ReleaseCapture();
    // An unfinished battle goes on; a finished one keeps its objects for ReleaseSpawner.
    if (battle && battle->CurrentKey() == BattleModeLink::kFinished) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("BackdropBattleModeController: the battle of entry {} ended with "
                                          "outcome {}",
                                          entryId_, battle->GetOutcome()));
        battle->EndBattle(false);
    }
    BattleScreenSeams::Current().SetDisplayMode(false);
    // The list is wider than the one OnStateEnter switches on (6 to 9): camera 5, for one, is
    // enabled by the stage's UseStagePicture.
    SceneSetHost::SwitchCameras(
        {{4, false}, {5, false}, {6, false}, {7, false}, {8, false}, {9, false}, {14, false}});
}

// Works one way: a device that comes back later does not restore the live picture, and the next
// entry into state 6 decides afresh. Before a capture exists there is nothing to withdraw, so the
// call returns early.
void BackdropBattleModeController::OnFocusChanged(bool focused) {
    if (focused || !active_ || !liveBackdrop_)
        return;
    SceneSetHostB* owner = Owner();
    if (owner == nullptr || owner->GetCameraCapture() == nullptr)
        return;
    if (CameraCapture::HasDevice())
        return;
    // Must be cleared before ApplyBackdrop, which would otherwise take the live branch and request
    // the camera again instead of releasing it.
    liveBackdrop_ = false;
    ApplyBackdrop();
    if (battle)
        battle->ApplyStage(stageId_);
}

// --- the battle ---------------------------------------------------------------------------------------

eng::Routine BackdropBattleModeController::StartBattleIfIdle() {
    // The battle routine is passed as a factory, so nothing is created unless the link calls it.
    return BattleModeLink::StartIfIdle(battle, [this] { return CreateAndStartBattle(); });
}

// Runs across many frames: preparation, the wait for the spawner, the backdrop, then the start.
// Parameters are fetched once at the top, so a later change of the owner's set does not swap the
// one in use.
eng::Routine BackdropBattleModeController::CreateAndStartBattle() {
    std::shared_ptr<ParameterSet> parameters = OwnerParameters();
    if (parameters == nullptr)
        parameters = BattleParameters::CreateBackdrop(1, 1, 0, 0, 0);
    // This copy keeps the link alive across the yields, even if the battle member is replaced
    // meanwhile.
    const std::shared_ptr<BattleModeLink> link = battle;
    eng::Routine prepare = BattleModeLink::Prepare(link, nullptr);
    // Each resume of this routine advances the preparation by one step, and the error is read only
    // after the last one.
    while (prepare.MoveNext())
        co_yield nullptr;
    if (const std::string error = link->GetPreparationError(); !error.empty()) {
        // The preparation's error is logged; the battle does not start.
        Log::Instance().Write(LogLevel::General,
                              "BackdropBattleModeController: the battle does not start: " + error);
        co_return;
    }
    link->PrepareSpawner(parameters->GetInt(BattleParameters::kFormationId, 1),
                         parameters->GetInt(BattleParameters::kStageId, 1), false);
    while (!link->IsSpawnerReady())
        co_yield nullptr;
    // The backup has to come before ApplyBackdrop, whose camera request can lead to the camera
    // image being put on the same material.
    if (stage)
        stage->CaptureOriginalTexture();
    ApplyBackdrop();
    link->StartBattle(parameters->GetInt(BattleParameters::kStartKind, 0) == 1, 0);
}

void BackdropBattleModeController::ReleaseSpawner() {
    if (battle)
        battle->ReleaseSpawner();
}

// Both branches can be run again: the live one reuses an existing capture, and the stage one does
// nothing more once the capture is gone than set the picture again. The live image arrives later,
// through the capture's callback, not from this call.
void BackdropBattleModeController::ApplyBackdrop() {
    SceneSetHostB* owner = Owner();
    if (liveBackdrop_) {
        if (stage) {
            stage->ClearBackdropAnchor();
            stage->PrepareLiveBackdrop();
        }
        // The capture is kept on the owner, so without one the live branch ends after preparing
        // the stage.
        if (owner == nullptr)
            return;
        if (owner->GetCameraCapture() == nullptr)
            owner->SetCameraCapture(std::make_shared<CameraCapture>(
                [self = eng::Ref<BackdropBattleModeController>(this)](eng::WebCamTexture* texture) {
                    if (self)
                        self->SetBackdropTexture(texture);
                },
                nullptr, nullptr, nullptr));
        owner->GetCameraCapture()->Request(this);
        return;
    }
    BattleScreenSeams::Current().SetOverlayVisible(false);
    if (stage)
        stage->UseStagePicture();
    // Comes after UseStagePicture, which has already taken the camera image off the stage material
    // by the time the capture is released.
    ReleaseCapture();
}

// A repeated call finds no capture and returns, so OnStateExit may call this after ApplyBackdrop
// already has.
void BackdropBattleModeController::ReleaseCapture() {
    SceneSetHostB* owner = Owner();
    if (owner == nullptr || owner->GetCameraCapture() == nullptr)
        return;
    owner->GetCameraCapture()->Release();
    owner->SetCameraCapture(nullptr);
}

void BackdropBattleModeController::UpdateCaptureDisplay(CameraCapture& capture) const {
    // The picture shows on the battle's overlay object: its picture, its transform and its ratio fitter.
    auto* overlay = dynamic_cast<eng::GameObject*>(BattleScreenSeams::Current().OverlayObject());
    // The capture is still updated when there is no overlay, just with nothing to show its picture
    // on.
    if (overlay == nullptr) {
        capture.Update({}, nullptr, nullptr);
        return;
    }
    capture.Update({overlay->GetComponent<eng::RawImage>(), false}, overlay->transform(),
                   overlay->GetComponent<eng::AspectRatioFitter>());
}

void BackdropBattleModeController::SetBackdropTexture(eng::Texture* texture) {
    if (stage)
        stage->SetBackdropTexture(texture);
}

}  // namespace game
