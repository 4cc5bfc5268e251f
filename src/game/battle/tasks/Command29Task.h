#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

// The task of command kind 29: a short local stage in place of the effect, hit, follow and after stages. It
// gives each target its reaction (the result step) and waits for the hit time, then hands phase 2 to its end
// wait; the actor strikes no pose. Its return only tells the actor's condition behaviours. The hit step is
// empty: the stage never reaches it. Main thread only.
class Command29Task : public BattleActionTask {
public:
    static constexpr const char* kName = "Command29Task";

    // The local stage: 0 the reactions and the hit wait, 1 the end wait.
    StateMachine<std::int32_t> effectStates;

protected:
    void OnHitEnter() override {}
    void OnEffectEnter() override;
    void OnEffectUpdate() override { effectStates.Update(); }
    void OnReturnEnter() override { NotifyConditionBehaviours(); }

private:
    bool stageRegistered_ = false;
};

}  // namespace game
