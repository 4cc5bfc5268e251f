#pragma once

#include "game/battle/tasks/EffectSequenceTask.h"

namespace game {

// The effect-only task of an action whose effect definition holds a panel effect (kind 46): as the effect
// sequence task, and the battle window's panel hides when phase 2 begins. Main thread only.
class PanelEffectSequenceTask : public EffectSequenceTask {
public:
    static constexpr const char* kName = "PanelEffectSequenceTask";

    void BeginPhase2() override;
};

}  // namespace game
