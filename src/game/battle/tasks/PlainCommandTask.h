#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// The base of the plain command tasks (kinds 3, 9, 601 and 620): the action task's behaviour, plus its end
// hook, which runs when the task finishes, and a motion reset for the tasks that need their actor standing.
// Main thread only.
class PlainCommandTask : public BattleActionTask {
public:
    static constexpr const char* kName = "PlainCommandTask";
    // The command kinds of the end hook, and the condition kind 16's end takes off the actor.
    static constexpr std::int32_t kResultHandOverKind = 628;
    static constexpr std::int32_t kConditionEndKind = 16;
    static constexpr std::int32_t kEndedCondition = 420;

    void SetupPhaseStates() override;
    bool ArePhaseStatesSet() const { return phaseStatesSet_; }

    // By the first command's kind (int 4): 628 hands the effect player's results over and gives them to the
    // battle's scene-object set; 16 takes every condition 420 off the actor. Nothing without a command.
    void RunEndHook();
    // The actor's motion value back to 0, then its action motion 0. NullReferenceException without an actor
    // or its motion controller.
    void ResetMotion();

    bool GetFlagA() const { return flagA_; }
    void SetFlagA(bool value) { flagA_ = value; }
    bool GetFlagB() const { return flagB_; }
    void SetFlagB(bool value) { flagB_ = value; }
    bool GetFlagC() const { return flagC_; }
    void SetFlagC(bool value) { flagC_ = value; }

protected:
    void OnFinishEnter() override { RunEndHook(); }

private:
    bool flagA_ = false;
    bool flagB_ = false;
    bool flagC_ = false;
    bool phaseStatesSet_ = false;
};

}  // namespace game
