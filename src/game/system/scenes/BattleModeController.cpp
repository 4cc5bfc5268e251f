/*
 * Runs a battle as a state of the main scene: Activate queues the start on the owner, Tick
 * advances the battle, and Deactivate ends it if it is finished. The queued routine prepares the
 * battle, waits for its spawner and starts it, or asks for the field state when the preparation
 * fails. Once the battle is finished, Tick asks for the field state a single time, guarded by
 * returnRequested_ until Activate resets it. The owner is looked up through GetSceneOwner for each
 * use, and work meant for it is skipped when there is none.
 */
#include "game/system/scenes/BattleModeController.h"

#include <string>

#include "game/core/log/Log.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/system/timers/TimerManager.h"

namespace game {

// Both arguments belong together: the component tells GetSceneOwner whether the owner may still be
// used. A null owner goes back to the current main scene owner.
void BattleModeController::SetOwner(MainSceneOwner* owner, eng::Component* ownerComponent) {
    owner_ = owner;
    ownerComponent_ = ownerComponent;
}

MainSceneOwner* BattleModeController::GetSceneOwner() const {
    // An owner that was set but whose component is gone counts as no owner; falling through to
    // Current() would send this controller's requests to a different one.
    if (owner_ != nullptr)
        return ownerComponent_ ? owner_ : nullptr;
    return MainSceneOwner::Current();
}

std::shared_ptr<ParameterSet> BattleModeController::OwnerParameters() const {
    MainSceneOwner* owner = GetSceneOwner();
    return owner != nullptr ? owner->GetStateParameters() : nullptr;
}

// Without an owner the task is dropped, and the caller is not told.
void BattleModeController::QueueOnOwner(TaskPtr task) {
    if (MainSceneOwner* owner = GetSceneOwner())
        owner->EnqueueTask(std::move(task));
}

// --- start-up -----------------------------------------------------------------------------------------

void BattleModeController::Initialize() {
    SetVisible(false);
    if (battle)
        battle->InitializeRegistries();
    // Run in sequence, so that MarkReady requests the scene only after PrepareBattle has ended.
    auto startup = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    startup->Add(CoroutineTask::Create(PrepareBattle()));
    startup->Add(ActionTask::Create(
        [self = eng::Ref<BattleModeController>(this)] { return !self || self->MarkReady(); }));
    QueueOnOwner(RunnerTask::Create(startup));
}

bool BattleModeController::MarkReady() {
    if (MainSceneOwner* owner = GetSceneOwner())
        owner->RequestScene(GetSceneName());
    return true;
}

eng::Routine BattleModeController::PrepareBattle() {
    return BattleModeLink::StartThenQueueFormation(
        battle, [self = eng::Ref<BattleModeController>(this)](TaskPtr task) {
            if (self)
                self->QueueOnOwner(std::move(task));
        });
}

// --- the state ----------------------------------------------------------------------------------------

void BattleModeController::Activate(int state) {
    // Left set from an earlier battle, this flag would keep Tick from asking for the return when
    // the next one finishes.
    returnRequested_ = false;
    Log::Instance().Write(LogLevel::General,
                          "BattleModeController: main state " + std::to_string(state) +
                              (battle ? " entered; the battle starts" : " entered without a battle"));
    if (battle)
        QueueOnOwner(CoroutineTask::Create(StartBattleIfIdle()));
    const BattleScreenSeams& screen = BattleScreenSeams::Current();
    screen.SetDisplayModeDefault();
    screen.StashView();
    SceneSetHost::SwitchCameras({{kBattleEffectCamera, false}});
}

void BattleModeController::ClearBattleLayer() {
    BattleScreenSeams::Current().ClearLayer(kBattleLayer);
}

void BattleModeController::Deactivate(int /*state*/) {
    // A battle left before it is finished is not ended here and keeps its state.
    if (battle && battle->CurrentKey() == BattleModeLink::kFinished)
        battle->EndBattle(true);
    SceneSetHost::SwitchCameras({{kBattleEffectCamera, false}});
}

eng::Routine BattleModeController::StartBattleIfIdle() {
    return BattleModeLink::StartIfIdle(battle, [this] { return CreateAndStartBattle(); });
}

eng::Routine BattleModeController::CreateAndStartBattle() {
    std::shared_ptr<ParameterSet> parameters = OwnerParameters();
    // With no parameters from the owner the battle falls back to formation 1 on stage 1.
    if (parameters == nullptr)
        parameters = BattleParameters::Create(1, 1, 0, 0);
    const std::shared_ptr<BattleModeLink> link = battle;
    // Stepped here: the routine runs without the engine's scheduler, which would run a nested one.
    std::function<void(TaskPtr)> queue;
    // The function stays empty without an owner, since QueueOnOwner would silently drop whatever
    // it was given.
    if (GetSceneOwner() != nullptr)
        queue = [this](TaskPtr task) { QueueOnOwner(std::move(task)); };
    eng::Routine prepare = BattleModeLink::Prepare(link, std::move(queue));
    while (prepare.MoveNext())
        co_yield nullptr;
    if (const std::string error = link->GetPreparationError(); !error.empty()) {
        // The battle entry ends with the preparation's error (already logged): back to the field.
        Log::Instance().Write(LogLevel::General, "BattleModeController: the battle does not start: " + error);
        // Tick asks for the return only after a finished battle, and this one does not start, so
        // the way back to the field has to be requested here.
        if (MainSceneOwner* owner = GetSceneOwner())
            owner->ChangeMainSceneState(kFieldState, nullptr);
        co_return;
    }
    link->PrepareSpawner(parameters->GetInt(BattleParameters::kFormationId, 1),
                         parameters->GetInt(BattleParameters::kStageId, 1), true);
    // Polled once per resume; StartBattle must not run before the spawner is ready.
    while (!link->IsSpawnerReady())
        co_yield nullptr;
    link->StartBattle(false, parameters->GetInt(BattleParameters::kBattleFlag, 0));
}

// Outcome 2 is the one case that looks at the flag: with it set the result is (1, 1), the same as
// for outcomes 1, 3, 4 and 6, and without it (1, 0). Any other outcome, such as 5, gives null, and
// the field state is then requested without parameters.
std::shared_ptr<ParameterSet> BattleModeController::ReturnParametersFor(std::int32_t outcome,
                                                                        bool defeatReturnFlag) {
    switch (outcome) {
        case 1:
        case 3:
        case 4:
        case 6:
            return BattleParameters::CreateFieldReturn(1, 1);
        case 2:
            return BattleParameters::CreateFieldReturn(1, defeatReturnFlag ? 1 : 0);
        default:
            return nullptr;
    }
}

void BattleModeController::Tick(int timerGroup) {
    if (!battle)
        return;
    if (battle->CurrentKey() == BattleModeLink::kFinished) {
        // Asked once: the main set leaves this state, and its exit ends the battle.
        if (returnRequested_)
            return;
        // Set before the owner is called, so a Tick from inside that call would not send a second
        // request.
        returnRequested_ = true;
        std::shared_ptr<ParameterSet> parameters =
            ReturnParametersFor(battle->GetOutcome(), battle->HasBattleFlag(kDefeatReturnFlag));
        if (MainSceneOwner* owner = GetSceneOwner())
            owner->ChangeMainSceneState(kFieldState, std::move(parameters));
        return;
    }
    if (battle->CurrentKey() == BattleModeLink::kRunning) {
        // In time mode 0 a busy menu stops the timer group, while in other modes the timers run
        // on. UpdateBattle below is called either way, so the battle itself is still stepped while
        // its timers stand still.
        const bool waitsForMenus = ConfigManager::Instance().GetBattleTimeMode() == 0;
        // Timers advance before UpdateBattle, so the battle works with this tick's timer state.
        if (!(waitsForMenus && battle->IsMenuBusy()))
            TimerManager::Instance().Update(timerGroup);
    }
    battle->UpdateBattle();
}

bool BattleModeController::IsBattleRunning() const {
    return battle && battle->CurrentKey() == BattleModeLink::kRunning;
}

}  // namespace game
