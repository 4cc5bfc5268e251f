#include "game/battle/tasks/Command29Task.h"

namespace game {

void Command29Task::OnEffectEnter() {
    if (!stageRegistered_) {
        effectStates.AddState(
            0,
            [this] {
                elapsed = 0.0f;
                // The stage's return asset: no command of the game loads one, so nothing plays.
                ApplyResults();
            },
            [this] {
                if (IsHitTimeReached())
                    effectStates.ChangeState(1);
            });
        effectStates.AddState(1, [this] { ChangePhase2State(6); });
        stageRegistered_ = true;
    }
    effectStates.ChangeState(0);
}

}  // namespace game
