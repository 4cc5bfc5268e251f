#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"

namespace game {

class BattleCommandFlow;

// The battle scene's component that drives a battle from its first frame to its hand-back. It runs a keyed
// state machine (keys 0 to 22 without 6: 0 idle, 1 to 4 the start, 5 running, 7 to 22 the end routes, 20
// finished) once per frame from UpdateBattle, which the battle scene's mode controller calls; it does not
// take the engine's update itself. UpdateBattle sets the engine time scale (the stage's, x 1.5 while the
// battle menu's speed-up toggle is on, 0 while it is paused or locked) and runs the per-frame ticks. The
// states of the start and the end sequences are registered with empty actions until those sequences exist.
// Main thread only.
class BattleController : public eng::MonoBehaviour {
public:
    // State keys.
    static constexpr int kIdle = 0;
    static constexpr int kEncounterMessage = 4;
    static constexpr int kRunning = 5;
    static constexpr int kFinished = 20;
    // How long an opening kind's encounter message stays, and the speed-up factor.
    static constexpr float kEncounterMessageSeconds = 2.0f;
    static constexpr float kSpeedUpFactor = 1.5f;

    BattleController();
    ~BattleController() override;

    // Builds the 23-key state table and the command flow, and wires the flow in: the roster's action
    // requests go to its SubmitAction, the queue's after-action callback is its TickUnitManager. The start
    // routine calls it once per battle scene; the machine rests in state 0.
    void BuildStateMachine();

    // Blocks the menu's pause toggle in the states of noPauseStates, then changes state. A key that is not
    // registered is the state machine's KeyNotFoundException naming it.
    void ChangeState(int key);
    // One frame.
    void UpdateBattle();
    void TickFrame();

    bool IsActive() const { return CurrentKey() != kIdle; }
    bool IsFinished() const { return CurrentKey() == kFinished; }
    bool IsRunning() const { return CurrentKey() == kRunning; }
    int CurrentKey() const;
    std::int32_t GetOutcome() const;
    // Every unit of the battle reports ready.
    bool AllUnitsReady() const;
    // The unit windows refreshed while the flow is ready for input (or absent).
    void RefreshIfReady();
    void RefreshUnitWindows();
    // When a foe's monster record marks it special (its int 3 is 6), the battle menu host starts its panel
    // routine with the argument; the encounter message state asks once all units are ready, once per entry.
    void ShowSpecialEnemyPanel(std::int32_t argument);
    // The judge decided and the queue is idle: the end route of the outcome code begins (1 victory 7,
    // 2 defeat 9, or 13 with battle flag 24, 3 escape 11, 4 forced end 13, 5 re-fight 21, 6 forced end with
    // fix-ups 12; other codes change nothing).
    void OnOutcome();

    BattleCommandFlow* GetCommandFlow() const { return commandFlow_.get(); }
    // The state keys in which the menu's pause toggle is blocked (game data).
    void SetNoPauseStates(std::vector<int> keys) { noPauseStates_ = std::move(keys); }
    // The sound the pause and the resume play (game data; 0 plays none).
    void SetPauseSoundId(std::int32_t id) { pauseSoundId_ = id; }
    float GetTimer() const { return timer_; }

    float messageHold = 2.0f;
    bool setupDone = false;
    bool specialBattle = false;
    std::int32_t choiceResult = 0;

protected:
    // The sound side of the pause: every channel paused or resumed (SoundManager::PauseAll/ResumeAll) and
    // the pause sound played; nothing without a sound manager.
    virtual void PauseSound();
    virtual void ResumeSound();
    virtual void PlayPauseSound(std::int32_t id);

private:
    void StartEncounterMessage();
    void WaitEncounterMessage();
    void UpdateRunning();
    StateMachine<int>& Machine() const;

    std::unique_ptr<StateMachine<int>> stateMachine_;
    std::unique_ptr<BattleCommandFlow> commandFlow_;
    std::vector<int> noPauseStates_;
    std::int32_t pauseSoundId_ = 0;
    float timer_ = 0.0f;
    bool specialPanelAsked_ = false;
};

}  // namespace game
