#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/BattleModeLink.h"
#include "game/system/scenes/MainSceneOwner.h"

namespace game {

class ParameterSet;

// Puts a battle of the main scene set on screen (main state 13) and hands control back to the field: it
// prepares the battle controller when its scene loads, starts the battle with the spawner of the requested
// formation when the state is entered (unless the battle has already left its idle state), drives the battle
// and the state's countdown timers every frame, and when the battle is finished returns to main state 3 with
// the field's return parameters of the outcome. Leaving the state ends a finished battle. Every operation
// does nothing without a battle; without an owner nothing is queued. Main thread only.
class BattleModeController : public SceneRootBase, public MainSceneSetRoot {
public:
    // The main state the field returns to.
    static constexpr int kFieldState = 3;
    // The battle flag with which a defeat still counts as a return with the flag set.
    static constexpr std::int32_t kDefeatReturnFlag = 24;
    // The camera entry switched off when the battle state is entered and left.
    static constexpr int kBattleEffectCamera = 14;
    // The screen layer the battle is drawn into.
    static constexpr std::int32_t kBattleLayer = 3;

    std::shared_ptr<BattleModeLink> battle;

    // The owner given here, else the main set's current root (MainSceneOwner::Current).
    void SetOwner(MainSceneOwner* owner, eng::Component* ownerComponent);
    MainSceneOwner* GetSceneOwner() const;

    void OnSceneEnter() override { Initialize(); }
    // Hides the scene and queues the battle's preparation, then the ready mark.
    void Initialize();
    bool MarkReady();

    void OnStateEnter(int state) override { Activate(state); }
    void OnStateUpdate(int state) override { Tick(state); }
    void OnStateExit(int state) override { Deactivate(state); }
    // Logs the entry and queues the battle's start unless it has already started.
    void Activate(int state);
    void Deactivate(int state);
    // The state number is the timer group whose countdowns run.
    void Tick(int timerGroup);

    bool IsBattleRunning() const;
    // Clears the battle's screen layer to transparent.
    static void ClearBattleLayer();
    // The field's return parameters for an outcome code: (1, 1) for 1, 3, 4 and 6; for 2, (1, 1) with the
    // defeat return flag and (1, 0) without; none for 5, 0 and every other code.
    static std::shared_ptr<ParameterSet> ReturnParametersFor(std::int32_t outcome, bool defeatReturnFlag);

    eng::Routine PrepareBattle();
    eng::Routine StartBattleIfIdle();
    eng::Routine CreateAndStartBattle();

    std::string TypeName() const override { return "BattleModeController"; }

private:
    std::shared_ptr<ParameterSet> OwnerParameters() const;
    void QueueOnOwner(TaskPtr task);

    MainSceneOwner* owner_ = nullptr;
    eng::Ref<eng::Component> ownerComponent_;
    bool returnRequested_ = false;
    // The battle controller's start routine has called back.
};

}  // namespace game
