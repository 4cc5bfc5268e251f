#pragma once

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// The action task whose actor does not step out: its step-in only turns the actor to act (no motion 2), and
// its return turns it back, stands it and tells its condition behaviours, without the gauge rule of kind
// 638. No row of the task factory creates it: it is there for the command kinds that will name it. Main
// thread only.
class StillActorTask : public BattleActionTask {
public:
    static constexpr const char* kName = "StillActorTask";

protected:
    void OnStepInEnter() override;
    void OnReturnEnter() override;
};

}  // namespace game
