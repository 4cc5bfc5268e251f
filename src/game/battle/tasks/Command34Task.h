#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

// The task of command kinds 34, 35 and 37 and of a foe's replacement command: a short local stage (a pose,
// motion 2, and the hit wait) in place of the effect, hit, follow and after stages, which hands phase 2 to
// its end wait. Its close stands the actor (always motion 0, whatever the priority line holds) and clears
// the targets' and extra units' type motion when it has an effect player, then hands the results over unless
// the variant does; its return turns the actor back, stands it and tells its condition behaviours, without
// the gauge rule of kind 638. The hit step is empty: the stage never reaches it. Main thread only.
class Command34Task : public BattleActionTask {
public:
    static constexpr const char* kName = "Command34Task";

    // The local stage: 0 the pose and the hit wait, 1 the end wait.
    StateMachine<std::int32_t> effectStates;

protected:
    void OnHitEnter() override {}
    void OnEffectEnter() override;
    void OnEffectUpdate() override { effectStates.Update(); }
    void OnCloseEnter() override;
    void OnReturnEnter() override;

private:
    bool stageRegistered_ = false;
};

}  // namespace game
