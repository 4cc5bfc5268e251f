#pragma once

#include <cstdint>
#include <map>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

class MasterRecord;

// The task that plays three motions of the actor in turn in place of the cast stage: the wind-up (motion 2,
// pose 2) until the actor may go on, the motion-1 step until the controller's motion counter is back at 0,
// and the strike (motion 2, the main effect, a screen flash for a command whose entry is of kind 1) until the
// actor may go on, is settled and has no steps pending; then the stage ends in the wait for the effects' end.
// A unit without a motion controller has nothing to wait for. Main thread only.
class MotionSequenceTask : public BattleActionTask {
public:
    static constexpr const char* kName = "MotionSequenceTask";
    // The entry kind whose strike flashes the screen.
    static constexpr std::int32_t kFlashKind = 1;
    static constexpr float kFlashSeconds = 0.2f;

    // The four sequence states, the machine in state 0.
    void Setup();
    void Update() { sequenceMachine.Update(); }
    // The screen flash on the shake controller (pattern 1 for 0.2 s); it runs on its own. Nothing without a
    // shake controller.
    static void Flash();

    StateMachine<std::int32_t> sequenceMachine;
    // The kind of each command's entry (the first command record of the action is looked up); a command
    // without an entry does not flash.
    std::map<const MasterRecord*, std::int32_t> commandKinds;
    std::int32_t counter = 0;

protected:
    void OnCastEnter() override { Setup(); }
    void OnCastUpdate() override { Update(); }

private:
    void EnterWindUp();
    void UpdateWindUp();
    void EnterStep();
    void UpdateStep();
    void EnterStrike();
    void UpdateStrike();
    // Logs the sequence's end (one line naming the actor and the command) and hands the stage on.
    void EnterEnd();
    // The actor may go on (true without an actor state machine).
    bool ActorCanProceed() const;
    // The action's actor; NullReferenceException without one.
    BattleUnit& Actor() const;
    // The action phase on the actor's motion controller; nothing for a unit without one.
    void Play(std::int32_t phase);
};

}  // namespace game
