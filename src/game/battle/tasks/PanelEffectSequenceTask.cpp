/*
 * Lets the base sequence begin phase 2 first, then hides the battle window's panel.
 */
#include "game/battle/tasks/PanelEffectSequenceTask.h"

#include "game/battle/core/BattleLoopSeams.h"

namespace game {

void PanelEffectSequenceTask::BeginPhase2() {
    EffectSequenceTask::BeginPhase2();
    BattleLoopSeams::MenuSetPanelActive(false);
}

}  // namespace game
