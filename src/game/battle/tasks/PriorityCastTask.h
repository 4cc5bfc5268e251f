#pragma once

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// A task whose cast plays only for an actor that still has an action in the priority queue; otherwise the
// cast stage shows nothing and waits for the playback as usual. No factory row gives it. Main thread only.
class PriorityCastTask : public BattleActionTask {
public:
    static constexpr const char* kName = "PriorityCastTask";

protected:
    void OnCastEnter() override;
};

}  // namespace game
