#pragma once

#include <memory>

#include "game/battle/core/BattleTaskBase.h"

namespace game {

class BattleResourceSet;

// An action that is its effect sequence alone: phase 1 ends when the action's effects have loaded and the
// effect player reaches its hit frame, phase 2 plays the action's own effect (its main effect, as every
// task's effect table names it) on the battle's effect launcher, starts the effect player and hands the
// results over, and ends once every effect entry is finished and the launcher's playback is idle (the queue
// keeps it at least a second); phase 3 ends at once. No motion plays and no reaction step runs. The targets
// are settled when it starts, as every task's are. Main thread only.
class EffectSequenceTask : public BattleTaskBase {
public:
    static constexpr const char* kName = "EffectSequenceTask";

    EffectSequenceTask();
    ~EffectSequenceTask() override;

    void SetupPhaseStates() override;
    void UpdatePhase1() override {}
    bool IsPhase1Done() override;
    void BeginPhase2() override;
    void UpdatePhase2() override {}
    bool IsPhase2Done() override;
    void BeginPhase3() override {}
    void UpdatePhase3() override {}
    bool IsPhase3Done() override { return true; }

    // The action's effects and their plays.
    std::unique_ptr<BattleResourceSet> effectTable;
};

}  // namespace game
