#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

// The chained command (kind 16) of a foe without a target yet: its action is the one the variant builds from
// it when it starts, and its hit stage is a loop of its own: the actor strikes (motion 2, the return asset),
// the hit time passes, the after effect 1191 plays, then phase 2 goes to its end wait. It plays the after
// effect and closes the same way when the built action has no targets. Its return puts the actor's motions
// back to 0. Main thread only.
class ChainEnemyTask : public BattleActionTask {
public:
    static constexpr const char* kName = "ChainEnemyTask";
    static constexpr std::int32_t kAfterEffect = 1191;

    ChainEnemyTask();

    void SetupPhaseStates() override;
    // A reference the task keeps for its owner; the task itself does not use it.
    const std::shared_ptr<void>& GetReference() const { return reference_; }
    void SetReference(std::shared_ptr<void> reference) { reference_ = std::move(reference); }
    std::int32_t CloseState() const { return closeStates->CurrentKey(); }

    std::unique_ptr<StateMachine<std::int32_t>> closeStates;

protected:
    void OnPhaseStatesReady() override;
    void OnHitEnter() override;
    void OnBeforeHit() override;
    void OnHitUpdate() override { closeStates->Update(); }
    void OnAfterEnter() override;
    void OnAfterUpdate() override;
    void OnReturnEnter() override;
    // The two empty steps of the chain: the follow and the finish stages play nothing of their own.
    void OnFollowEnter() override {}
    void OnFinishEnter() override {}

private:
    std::shared_ptr<void> reference_;
    bool afterPlayed_ = false;
};

}  // namespace game
