#pragma once

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// The action task whose cast (motion 1 and the cast asset) plays only when the actor has no action waiting
// in the priority line. No row of the task factory creates it: it is there for the command kinds that will
// name it. Main thread only.
class QueueIdleTask : public BattleActionTask {
public:
    static constexpr const char* kName = "QueueIdleTask";

protected:
    void OnCastEnter() override;
};

}  // namespace game
