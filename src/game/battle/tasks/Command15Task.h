#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

// The task of command kind 15: a short local stage in place of the effect, hit, follow and after stages. It
// strikes a pose (motion 2), stores where the actor's sprite stands and waits for the hit time, then hands
// phase 2 to its end wait; an actor that is down (condition 5 or 34) skips the pose and goes to the end wait
// at once. The targets' reactions come with the effect sequence and the close's hand-over. Main thread only.
class Command15Task : public BattleActionTask {
public:
    static constexpr const char* kName = "Command15Task";
    // The conditions that keep the actor from its pose.
    static constexpr std::int32_t kKnockOutCondition = 5;
    static constexpr std::int32_t kCollapseCondition = 34;

    // Whether the actor skips its pose: not while its actor's second state flag is set, nor when it holds
    // neither condition; otherwise its actor's first state flag is cleared and the answer is yes.
    bool IsDisabled();

    // The local stage: 0 the pose and the hit wait, 1 the end wait.
    StateMachine<std::int32_t> effectStates;

protected:
    void OnEffectEnter() override;
    void OnEffectUpdate() override { effectStates.Update(); }

private:
    void EnterPose();
    void UpdatePose();
    bool stageRegistered_ = false;
};

}  // namespace game
